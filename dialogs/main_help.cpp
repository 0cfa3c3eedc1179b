/*
 * Builds the five-tab program help window and runs a small mock-up of the practice window's type
 * selector on its Practice tab. buildControls adds a Close button to the window itself, then the
 * tab panel, then each page's controls by page number, fills whichever pictures exist, and
 * attaches handlers last. The mock-up keeps its state only in its controls: selectedType reads the
 * three radio buttons afresh each time, hovering writes a type name into StaticText3, and
 * selecting writes typeDescription for the popup's topic into StaticText4. The other
 * practice-window buttons are dummies with tool tips and no handlers.
 */
#include "main_help.h"
#include "main_help_texts.h"
#include "common/pictures.h"
#include "common/score_rules.h"
#include "common/house_style.h"
#include "qtlayer/control_table.h"
#include "qtlayer/hover.h"
#include "qtlayer/tab_panel.h"

namespace tav {

namespace {

using K = ControlKind;

// The long texts are set out line by line against the buttons and pictures beside them,
// which line up with 12 px a line.
constexpr int HelpPitch = 12;
// Shared tool tips; the tests check each dummy button's tip by its opening sentence.
const QString DummyTip = QStringLiteral("This button is for illustration only.");
const QString TypeTip = QStringLiteral("This button is for illustration only. Click to see notes.");

// One row of the mock-up's type buttons, 29 pixels apart over the selector picture.
ControlSpec typeButtonRow(int k)
{
    // Rows go down from y 148 in steps of 29, so k = 3 sits at y 148 + 58 = 206. The name,
    // RadioButton1 to RadioButton3, is the one typeButton looks up.
    return {.kind = K::RadioButton, .name = QStringLiteral("RadioButton%1").arg(k), .x = 158, .y = 148 + 29 * (k - 1),
            .w = 18, .h = 18, .font = {"Arial", 12, true}, .tip = TypeTip};
}

} // namespace

MainHelp::MainHelp() : AppWindow(ProgramHelp, QStringLiteral("Tavrenix Help"), 580, 448) {}

void MainHelp::buildControls()
{
    // Close is the cancel button, so Escape closes the window. It belongs to the window and not to
    // the panel, so it stays visible on every tab.
    addControls(this, {
        {.kind = K::Button, .name = "PushButton1", .x = 487, .y = 416, .w = 69, .h = 20, .text = "Close",
         .font = ButtonFont, .isCancel = true},
    });
    // The tab names are one newline-separated string. Pages are numbered from 1 in
    // addPageControls, so page 2 is Practice and page 5 is Support.
    TabPanel* panel = addTabPanel(this, {.name = "TabPanel1", .x = 21, .y = 10, .w = 539, .h = 400,
                                         .text = "Tutorial\nPractice\nHelp\nAwards\nSupport", .font = ButtonFont});
    // The Practice page. StaticText4 starts with a placeholder that stays until a type is
    // selected, and StaticText3, the hover label, starts empty. Practise Now is the default button
    // but has no handler, so Return changes nothing. The popup starts at index 0, Integers.
    addPageControls(this, panel, 2, {
        {.kind = K::StaticText, .name = "StaticText1", .x = 36, .y = 50, .w = 520, .h = 355,
         .text = help_texts::practice, .font = HelpTextFont, .linePitch = HelpPitch},
        {.kind = K::StaticText, .name = "StaticText4", .x = 209, .y = 127, .w = 316, .h = 125,
         .text = "(No option has been selected.)", .font = HelpTextFont, .color = QColor(0, 64, 128)},
        {.kind = K::Button, .name = "StartButton", .x = 240, .y = 332, .w = 98, .h = 20, .text = "Practise Now",
         .font = ButtonFont, .tip = DummyTip, .isDefault = true},
        {.kind = K::Canvas, .name = "Canvas1", .x = 64, .y = 140, .w = 120, .h = 91},
        typeButtonRow(1),
        typeButtonRow(2),
        typeButtonRow(3),
        {.kind = K::StaticText, .name = "StaticText5", .x = 68, .y = 119, .w = 98, .h = 21, .text = "SELECT TYPE:",
         .font = {"Helvetica", 12, true}},
        {.kind = K::StaticText, .name = "StaticText3", .x = 37, .y = 234, .w = 168, .h = 20,
         .font = HelpTextFont, .color = QColor(0, 0, 255), .align = Qt::AlignHCenter},
        {.kind = K::Button, .name = "PushButton3", .x = 73, .y = 332, .w = 89, .h = 20, .text = "2 Players",
         .font = ButtonFont,
         .tip = "This button is for illustration only. Click the button on the main window if 2 persons are "
                "using this program to compete against each other."},
        {.kind = K::PopupMenu, .name = "PopupMenu2", .x = 54, .y = 96, .w = 140, .h = 20,
         .text = "Integers\nWhole Numbers", .font = ButtonFont, .listIndex = 0},
    });
    // Pages are filled out of order; the page number argument decides where each list goes, not
    // the order of the calls.
    addPageControls(this, panel, 1, {
        {.kind = K::StaticText, .name = "StaticText2", .x = 35, .y = 50, .w = 500, .h = 322,
         .text = help_texts::tutorial, .font = HelpTextFont, .linePitch = HelpPitch},
        {.kind = K::StaticText, .name = "StaticText93", .x = 57, .y = 181, .w = 468, .h = 118,
         .text = help_texts::tutorialSummary, .font = HelpTextFont, .color = QColor(0, 0, 128)},
        {.kind = K::Button, .name = "PushButton2", .x = 121, .y = 144, .w = 76, .h = 20, .text = "Teach Me",
         .font = ButtonFont, .tip = DummyTip},
    });
    addPageControls(this, panel, 3, {
        {.kind = K::StaticText, .name = "StaticText11", .x = 36, .y = 50, .w = 500, .h = 330,
         .text = help_texts::help, .font = HelpTextFont, .linePitch = HelpPitch},
        {.kind = K::Button, .name = "HelpButton", .x = 116, .y = 102, .w = 76, .h = 20, .text = "Help Me",
         .font = ButtonFont, .tip = DummyTip},
    });
    addPageControls(this, panel, 5, {
        {.kind = K::StaticText, .name = "StaticText12", .x = 36, .y = 50, .w = 500, .h = 330,
         .text = help_texts::support, .font = HelpTextFont},
    });
    // The four image wells stand beside the sentences of awardRules, at y 103, 159, 210 and 262.
    addPageControls(this, panel, 4, {
        {.kind = K::StaticText, .name = "StaticText52", .x = 45, .y = 55, .w = 498, .h = 37,
         .text = help_texts::awardsIntro, .font = HelpTextFont},
        {.kind = K::StaticText, .name = "StaticText53", .x = 75, .y = 103, .w = 346, .h = 280,
         .text = help_texts::awardRules, .font = HelpTextFont, .linePitch = HelpPitch},
        {.kind = K::ImageWell, .name = "Image10", .x = 438, .y = 103, .w = 32, .h = 32},
        {.kind = K::ImageWell, .name = "Image20", .x = 438, .y = 159, .w = 32, .h = 32},
        {.kind = K::ImageWell, .name = "Image30", .x = 438, .y = 210, .w = 32, .h = 32},
        {.kind = K::ImageWell, .name = "Image40", .x = 438, .y = 262, .w = 32, .h = 32},
    });

    // A missing picture leaves its place empty; the mock-up works without it.
    if (const QPixmap* selector = TVXSelectType())
        control<Canvas>("Canvas1")->setBackdrop(*selector);
    // A null picture pointer is passed on unchanged and leaves that well empty, which the tests
    // check with the picture folder emptied.
    const std::pair<const char*, const QPixmap*> awards[] = {
        {"Image10", Star()}, {"Image20", Medal()}, {"Image30", Cup()}, {"Image40", bomb()}};
    for (const auto& [well, picture] : awards)
        control<ImageWell>(well)->setPicture(picture);

    attachHandlers();
}

// The initial values are all in place before any handler is attached, so building the
// window runs none of them.
void MainHelp::attachHandlers()
{
    connect(control<Button>("PushButton1"), &QAbstractButton::clicked, this, &MainHelp::PushButton1_Action);
    // k is captured by value, so each button's lambdas keep their own number, 1, 2 or 3.
    for (int k = 1; k <= 3; ++k) {
        RadioButton* b = typeButton(k);
        onMouseEnterExit(b, [this, k] { RadioButton_MouseEnter(k); }, [this] { RadioButton_MouseExit(); });
        connect(b, &QAbstractButton::clicked, this, [this, k] { RadioButton_Action(k); });
    }
    // Any change of topic, whether from the user or from setListIndex, reaches PopupMenu2_Change.
    connect(control<PopupMenu>("PopupMenu2"), &QComboBox::currentIndexChanged, this, &MainHelp::PopupMenu2_Change);
}

RadioButton* MainHelp::typeButton(int k) const { return control<RadioButton>(QStringLiteral("RadioButton%1").arg(k)); }

// Scans 1 to 3 and returns the number of the first checked button, or 0 when none is checked, as
// at start.
int MainHelp::selectedType() const
{
    for (int k = 1; k <= 3; ++k)
        if (typeButton(k)->isChecked())
            return k;
    return 0;
}

void MainHelp::PushButton1_Action() { close(); }

void MainHelp::RadioButton_MouseEnter(int k)
{
    if (typeButton(k)->isEnabled())
        control<StaticText>("StaticText3")->setText(TypeName(k));
}

// Puts back the selected type's name. With nothing selected it shows TypeName(0), which the tests
// expect to be empty.
void MainHelp::RadioButton_MouseExit() { control<StaticText>("StaticText3")->setText(TypeName(selectedType())); }

void MainHelp::RadioButton_Action(int k)
{
    // Reacts only when the click leaves this button checked.
    if (!typeButton(k)->isChecked())
        return;
    const int topic = control<PopupMenu>("PopupMenu2")->listIndex();
    // Index 0 is Integers and 1 is Whole Numbers. Any other index, such as -1 when the popup has
    // no current item, leaves the description as it was.
    if (topic == 0 || topic == 1)
        control<StaticText>("StaticText4")->setText(typeDescription(k, topic == 1));
}

// Selecting the selected type again brings its description up to date with the new topic.
void MainHelp::PopupMenu2_Change()
{
    // With no type selected, a topic change does nothing, so the placeholder stays.
    if (const int k = selectedType()) {
        // setChecked emits no clicked signal, so RadioButton_Action is called directly on the next
        // line.
        typeButton(k)->setChecked(true);
        RadioButton_Action(k);
    }
}

QString typeDescription(int type, bool wholeNumbers)
{
    static const QString harder = QStringLiteral(" The sums will get progressively more challenging if your score is high.");
    // Rows are types 1 to 3 and columns are topics, integers first. Only the integer texts include
    // the harder sentence. For example, type 2 with wholeNumbers true reads descriptions[1][1],
    // the multiplication and division text for whole numbers.
    static const QString descriptions[3][2] = {
        {"Select this option if you want to practise the addition and subtraction of integers." + harder
             + "\n\nSums in the 'Easy' level are limited to those with two terms such as -15 - (-6).",
         "Select this option if you want to practise the addition and subtraction of whole numbers.\n\n"
         "For Example, 123 + 1456; 235 + 901 + 23; etc.\n"
         "Sums in the 'Easy' level are limited to numbers from 12 to 4999. Average level includes numbers up to 99999."},
        {"Select this option if you want to practise the multiplication and division of integers." + harder
             + "\n\nSums in the 'Easy' level are limited to those with two terms such as 8 x (-6).",
         "Select this option if you want to practise the multiplication and division of whole numbers.\n\n"
         "For example, 623 x 6; 325 x 23; etc."},
        {"Select this option if you want to practise all types of sums on integers. These will include addition, "
         "subtraction, multiplication, division, removal of brackets and sums involving simple indices." + harder,
         "Select this option if you want to practise all types of sums on whole numbers. These will include "
         "addition, subtraction, multiplication, division, removal of brackets.\n\n"
         "For example, 110 – 24 ÷ 8; 55 ÷ (27 – 22) x 4;\n11 + 4 [(9 – 3) x 8 + 2]; etc."},
    };
    // Type 0, which selectedType gives when nothing is checked, and any other out-of-range type
    // yield an empty string.
    if (type < 1 || type > 3)
        return {};
    return descriptions[type - 1][wholeNumbers ? 1 : 0];
}

} // namespace tav
