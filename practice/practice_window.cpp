/*
 * Builds the practice window. Its controls are laid out from one table, the often-used ones are
 * bound to the named pointers in ui_, the six wells get their award pictures, a one-second timer
 * is started and every handler is connected, and then the window is centred on the screen.
 * nameControls must run after the table is added and before the well pictures and attachHandlers,
 * because both use the ui_ pointers it fills. Other windows and tests reach controls through the
 * typed lookups at the end of the file.
 */
#include "practice_window.h"
#include "common/answer_check.h"
#include "common/pictures.h"
#include "common/key_codes.h"
#include "common/house_style.h"
#include "qtlayer/control_table.h"
#include "qtlayer/hover.h"
#include "qtlayer/startup_phases.h"
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>

namespace tav {

namespace {
// Colours and fonts shared by several rows of the control table.
const QColor Black(0, 0, 0), White(255, 255, 255), FieldGrey(230, 230, 230), Grey(204, 204, 204),
    Yellow(255, 234, 24), HintRed(246, 63, 27);
const FontSpec Helvetica14Bold{"Helvetica", 14, true};
const FontSpec Helvetica12{"Helvetica", 12};
constexpr Qt::Alignment Left = Qt::AlignLeft, Right = Qt::AlignRight, Centre = Qt::AlignHCenter;
using K = ControlKind;
// Left edges of the six award wells, 56 or 57 pixels apart. All six wells sit at y 477.
constexpr int WellLeft[] = {211, 268, 324, 381, 437, 494};

} // namespace

// A 733 by 550 window with the background colour (50, 140, 206).
Window1::Window1() : AppWindow(Document, "Tavrenix", 733, 550, QColor(50, 140, 206)) {}

// A function-local static, so one Hooks set is built on first use and shared by every Window1. A
// hook that a test replaces stays replaced for all windows until it is put back.
Window1::Hooks& Window1::hooks()
{
    static Hooks h;
    return h;
}

void Window1::buildControls()
{
    startupPhase("practice window made");
    setBackdrop(backdropPicture(Pic::TVXBack2));
    startupPhase("backdrop picture");
    // Rows in creation order: later controls lie above earlier ones. The tab stops follow
    // the rows.
    addControls(this, {
        {.kind = K::PopupMenu, .name = "PopupMenu2", .x = 41, .y = 71, .w = 140, .h = 20,
         .text = "Integers\nWhole Numbers", .font = ButtonFont, .tabStop = 1, .listIndex = 0},
        {.kind = K::Rectangle, .name = "Rectangle2", .x = 280, .y = 328, .w = 265, .h = 26, .color = Black,
         .fill = FieldGrey},
        {.kind = K::Canvas, .name = "Canvas1", .x = 284, .y = 330, .w = 258, .h = 21},
        {.kind = K::RadioButton, .name = "RadioButton1", .x = 145, .y = 114, .w = 18, .h = 18,
         .font = {"Arial", 12, true}, .tabStop = 4},
        {.kind = K::StaticText, .name = "StaticText7", .x = 57, .y = 90, .w = 103, .h = 21,
         .text = "SELECT TYPE:", .font = ButtonFont, .color = White, .align = Left},
        {.kind = K::RadioButton, .name = "RadioButton2", .x = 145, .y = 143, .w = 18, .h = 18,
         .font = {"Arial", 12, true}, .tabStop = 6},
        {.kind = K::RadioButton, .name = "RadioButton3", .x = 145, .y = 172, .w = 18, .h = 18,
         .font = {"Arial", 12, true}, .tabStop = 7},
        {.kind = K::Button, .name = "ContinueButton", .x = 595, .y = 378, .w = 76, .h = 20,
         .text = "Continue", .font = ButtonFont, .visible = false, .tabStop = 8},
        {.kind = K::TextField, .name = "NameField", .x = 238, .y = 201, .w = 380, .h = 22,
         .font = ButtonFont, .color = Black, .fill = FieldGrey, .maxLength = 40, .tabStop = 9},
        {.kind = K::TextField, .name = "ClassField", .x = 419, .y = 245, .w = 120, .h = 23,
         .font = ButtonFont, .color = Black, .fill = FieldGrey, .maxLength = 12, .tabStop = 10},
        {.kind = K::TextField, .name = "DateField", .x = 235, .y = 245, .w = 86, .h = 23,
         .font = ButtonFont, .color = Black, .fill = FieldGrey, .maxLength = 11, .tabStop = 11},
        {.kind = K::Button, .name = "OKButton", .x = 594, .y = 378, .w = 76, .h = 20, .text = "OK",
         .font = ButtonFont, .visible = false, .tabStop = 12, .isDefault = true},
        {.kind = K::Button, .name = "StartButton", .x = 582, .y = 245, .w = 98, .h = 20,
         .text = "Practise Now", .font = ButtonFont, .enabled = false, .tabStop = 13,
         .isDefault = true},
        {.kind = K::TextField, .name = "Answer1", .x = 314, .y = 380, .w = 108, .h = 22,
         .font = {"Helvetica", 15, true}, .color = Black, .fill = FieldGrey, .enabled = false,
         .maxLength = 8, .tabStop = 14},
        {.kind = K::ImageWell, .name = "ImageWell1", .index = 1, .x = WellLeft[0], .y = 477, .w = 32, .h = 32},
        {.kind = K::ImageWell, .name = "ImageWell1", .index = 2, .x = WellLeft[1], .y = 477, .w = 32, .h = 32},
        {.kind = K::ImageWell, .name = "ImageWell1", .index = 3, .x = WellLeft[2], .y = 477, .w = 32, .h = 32},
        {.kind = K::ImageWell, .name = "ImageWell1", .index = 4, .x = WellLeft[3], .y = 477, .w = 32, .h = 32},
        {.kind = K::ImageWell, .name = "ImageWell1", .index = 5, .x = WellLeft[4], .y = 477, .w = 32, .h = 32},
        {.kind = K::ImageWell, .name = "ImageWell1", .index = 6, .x = WellLeft[5], .y = 477, .w = 32, .h = 32},
        {.kind = K::Button, .name = "HelpButton", .x = 595, .y = 480, .w = 76, .h = 20,
         .font = ButtonFont, .tabStop = 21},
        {.kind = K::StaticText, .name = "ScoreText", .x = 606, .y = 133, .w = 51, .h = 21,
         .font = {"System", 20, true}, .color = Black, .align = Right},
        {.kind = K::StaticText, .name = "TimerText", .x = 603, .y = 332, .w = 60, .h = 16,
         .font = {"System", 16}, .color = Black, .align = Centre},
        {.kind = K::Button, .name = "PrintButton", .x = 58, .y = 248, .w = 100, .h = 20,
         .text = "Print  Report", .font = ButtonFont, .visible = false, .tabStop = 25},
        {.kind = K::Button, .name = "QuitButton", .x = 594, .y = 42, .w = 76, .h = 20,
         .text = "Quit", .font = ButtonFont, .visible = false, .tabStop = 26},
        {.kind = K::Button, .name = "InfoButton", .x = 58, .y = 42, .w = 76, .h = 20,
         .text = "Info", .font = ButtonFont, .tabStop = 27},
        {.kind = K::StaticText, .name = "RorWStaticText", .x = 79, .y = 430, .w = 570, .h = 21,
         .font = Helvetica14Bold, .color = Black, .align = Centre},
        {.kind = K::StaticText, .name = "StaticText3", .x = 27, .y = 200, .w = 167, .h = 19,
         .font = Helvetica12, .color = QColor(255, 237, 76), .align = Centre},
        {.kind = K::StaticText, .name = "StaticText4", .x = 237, .y = 174, .w = 258, .h = 17,
         .text = "Please type in your name:", .font = Helvetica14Bold, .color = Yellow, .align = Left},
        {.kind = K::StaticText, .name = "StaticText5", .x = 283, .y = 308, .w = 100, .h = 20,
         .text = "Evaluate", .font = Helvetica14Bold, .color = Grey, .visible = false, .align = Left},
        {.kind = K::StaticText, .name = "StaticText6", .x = 203, .y = 380, .w = 100, .h = 20,
         .text = "Your answer:", .font = Helvetica14Bold, .color = QColor(255, 244, 7),
         .visible = false, .align = Right},
        {.kind = K::Rectangle, .name = "Rectangle3", .x = 235, .y = 328, .w = 37, .h = 26, .color = Black,
         .fill = FieldGrey},
        {.kind = K::StaticText, .name = "EquationNumber", .x = 240, .y = 332, .w = 32, .h = 20,
         .font = {"Helvetica", 15, true}, .color = Black, .align = Left},
        {.kind = K::Rectangle, .name = "Rectangle1", .x = 127, .y = 61, .w = 55, .h = 55, .color = HintRed,
         .fill = White, .visible = false, .penWidth = 3},
        {.kind = K::StaticText, .name = "StaticText1", .x = 128, .y = 65, .w = 52, .h = 47,
         .text = "Click a\rButton\rBelow", .font = ButtonFont, .color = HintRed, .visible = false,
         .align = Centre},
        {.kind = K::StaticText, .name = "StaticText35", .x = 361, .y = 247, .w = 53, .h = 22,
         .text = "Class:", .font = Helvetica14Bold, .color = Yellow, .align = Right},
        {.kind = K::StaticText, .name = "StaticText8", .x = 421, .y = 270, .w = 116, .h = 17,
         .text = "(Optional)", .font = Helvetica12, .color = QColor(255, 233, 87), .align = Centre},
        {.kind = K::StaticText, .name = "StaticText9", .x = 98, .y = 483, .w = 100, .h = 20,
         .text = "Awards:", .font = Helvetica14Bold, .color = White, .align = Right},
        {.kind = K::StaticText, .name = "StaticText10", .x = 582, .y = 104, .w = 100, .h = 20,
         .text = "Scoreboard", .font = Helvetica14Bold, .color = White, .align = Centre},
        {.kind = K::StaticText, .name = "StaticText11", .x = 92, .y = 331, .w = 137, .h = 23,
         .text = "Question Number:", .font = Helvetica14Bold, .color = Grey, .visible = false,
         .align = Right},
        {.kind = K::StaticText, .name = "StaticText12", .x = 169, .y = 247, .w = 60, .h = 22,
         .text = "Date:", .font = Helvetica14Bold, .color = Yellow, .align = Right},
        {.kind = K::StaticText, .name = "StaticText13", .x = 582, .y = 305, .w = 100, .h = 20,
         .text = "Timer", .font = {"Helvetica", 14}, .color = White, .align = Centre},
        {.kind = K::Button, .name = "PushButton1", .x = 60, .y = 247, .w = 89, .h = 20,
         .text = "2 Players", .font = ButtonFont, .enabled = false, .tabStop = 44},
        {.kind = K::PopupMenu, .name = "PopupMenu1", .x = 93, .y = 219, .w = 73, .h = 20,
         .text = "Average\nEasy", .font = {"System", 10}, .visible = false, .tabStop = 45,
         .listIndex = 0},
        {.kind = K::StaticText, .name = "StaticText14", .x = 24, .y = 221, .w = 64, .h = 17,
         .text = "Level:", .font = Helvetica12, .color = Black, .visible = false, .align = Right},
    });
    // OKButton and ContinueButton lie almost on the same spot at y 378 and both start hidden.
    // PrintButton and PushButton1 share the spot near (58, 247). StartButton, PushButton1 and
    // Answer1 start disabled. Both StartButton and OKButton are marked as default.
    startupPhase("practice controls");
    // This must follow addControls, because requiredControl looks up the controls the table has
    // just made.
    nameControls();
    // Well k starts with the picture Incol(k). This needs the well pointers that nameControls has
    // just filled.
    for (int k = 1; k <= 6; ++k)
        ui_.wells[k - 1]->setPicture(Incol(k));
    startupPhase("award pictures");

    // Parented to the window surface, so Qt deletes the timer with it. It calls Timer1_Action
    // every second from the moment the window is built. timer() later finds it by the object name
    // set here.
    auto* timer1 = new QTimer(surface());
    timer1->setObjectName("Timer1");
    timer1->setInterval(1000);
    connect(timer1, &QTimer::timeout, this, &Window1::Timer1_Action);
    timer1->start();

    // Connected only after nameControls, since every connection goes through a ui_ pointer.
    attachHandlers();

    // Placed in the middle of the screen.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        // adjustSize runs first so that rect() has the final size before the centre is taken.
        // Without a primary screen the window stays where it is.
        adjustSize();
        move(screen->availableGeometry().center() - rect().center());
    }
}

void Window1::nameControls()
{
    ui_.topic = requiredControl<PopupMenu>("PopupMenu2");
    ui_.level = requiredControl<PopupMenu>("PopupMenu1");
    ui_.levelLabel = requiredControl<StaticText>("StaticText14");
    // RadioButton1 to RadioButton3 go into types[0] to types[2].
    for (int k = 1; k <= 3; ++k)
        ui_.types[k - 1] = requiredControl<RadioButton>(QStringLiteral("RadioButton%1").arg(k));
    ui_.typeName = requiredControl<StaticText>("StaticText3");
    ui_.typeHeading = requiredControl<StaticText>("StaticText7");
    ui_.name = requiredControl<TextField>("NameField");
    ui_.nameLabel = requiredControl<StaticText>("StaticText4");
    ui_.className = requiredControl<TextField>("ClassField");
    ui_.optional = requiredControl<StaticText>("StaticText8");
    ui_.date = requiredControl<TextField>("DateField");
    ui_.start = requiredControl<Button>("StartButton");
    ui_.twoPlayers = requiredControl<Button>("PushButton1");
    // The untyped lookup; the hint rectangle is held only as a QWidget.
    ui_.hintBox = requiredControl("Rectangle1");
    ui_.hintText = requiredControl<StaticText>("StaticText1");
    ui_.sum = requiredControl<Canvas>("Canvas1");
    ui_.sumNumber = requiredControl<StaticText>("EquationNumber");
    const char* sumLabels[] = {"StaticText5", "StaticText6", "StaticText11"};
    for (int i = 0; i < 3; ++i)
        ui_.sumLabels[i] = requiredControl<StaticText>(sumLabels[i]);
    ui_.answer = requiredControl<TextField>("Answer1");
    ui_.ok = requiredControl<Button>("OKButton");
    ui_.next = requiredControl<Button>("ContinueButton");
    ui_.help = requiredControl<Button>("HelpButton");
    ui_.print = requiredControl<Button>("PrintButton");
    ui_.quit = requiredControl<Button>("QuitButton");
    ui_.message = requiredControl<StaticText>("RorWStaticText");
    ui_.score = requiredControl<StaticText>("ScoreText");
    ui_.clock = requiredControl<StaticText>("TimerText");
    // All six wells share the name ImageWell1 and differ only by index, 1 to 6, as in the table.
    // The lookup must therefore pass the index.
    for (int k = 1; k <= 6; ++k)
        ui_.wells[k - 1] = requiredControl<ImageWell>("ImageWell1", k);
}

void Window1::attachHandlers()
{
    connect(ui_.topic, &QComboBox::currentIndexChanged, this, &Window1::PopupMenu2_Change);
    // The canvas draws through its paint function, which hands the painter on to Canvas1_Paint.
    ui_.sum->paint = [this](QPainter& g) { Canvas1_Paint(g); };

    using Handler = void (Window1::*)();
    // Three parallel tables of member-function pointers, indexed by k - 1, so one loop wires
    // clicks, mouse entry and mouse exit for all three type buttons. Their order must match
    // RadioButton1 to RadioButton3.
    const Handler typeAction[] = {&Window1::RadioButton1_Action, &Window1::RadioButton2_Action,
                                  &Window1::RadioButton3_Action};
    const Handler typeEnter[] = {&Window1::RadioButton1_MouseEnter, &Window1::RadioButton2_MouseEnter,
                                 &Window1::RadioButton3_MouseEnter};
    const Handler typeExit[] = {&Window1::RadioButton1_MouseExit, &Window1::RadioButton2_MouseExit,
                                &Window1::RadioButton3_MouseExit};
    for (int k = 1; k <= 3; ++k) {
        connect(ui_.types[k - 1], &QAbstractButton::clicked, this, typeAction[k - 1]);
        // Each lambda captures its member pointer by value, so the handler bound to button k stays
        // valid after these local arrays go out of scope.
        onMouseEnterExit(ui_.types[k - 1], [this, h = typeEnter[k - 1]] { (this->*h)(); },
                         [this, h = typeExit[k - 1]] { (this->*h)(); });
    }

    // Only the name field gets a text-change handler. The class and date fields have none here.
    connect(ui_.name, &QLineEdit::textChanged, this, &Window1::NameField_TextChange);
    TextField* answer = ui_.answer;
    // The answer field takes only the characters that IsAnswerCharacter allows.
    answer->setCharRule([](QChar c) { return IsAnswerCharacter(c); });
    // A key with a character code reaches Answer1_KeyDown as a one-character string; any other key
    // arrives as an empty string. The handler's result goes back to the field.
    answer->keyDown = [this](QKeyEvent* e) {
        const int code = CharacterCode(e);
        return Answer1_KeyDown(code ? QString(QChar(code)) : QString());
    };

    // Button and handler pairs connected in one loop. InfoButton is looked up by name here because
    // Controls has no pointer for it.
    const std::pair<Button*, Handler> actions[] = {
        {ui_.next, &Window1::ContinueButton_Action}, {ui_.ok, &Window1::OKButton_Action},
        {ui_.start, &Window1::StartButton_Action}, {ui_.help, &Window1::HelpButton_Action},
        {ui_.print, &Window1::PrintButton_Action}, {ui_.quit, &Window1::QuitButton_Action},
        {requiredControl<Button>("InfoButton"), &Window1::InfoButton_Action},
        {ui_.twoPlayers, &Window1::PushButton1_Action},
    };
    for (const auto& [button, handler] : actions)
        connect(button, &QAbstractButton::clicked, this, handler);

    // Besides the type buttons, only these three buttons get hover handlers.
    onMouseEnterExit(ui_.start, [this] { StartButton_MouseEnter(); }, [this] { StartButton_MouseExit(); });
    onMouseEnterExit(ui_.twoPlayers, [this] { PushButton1_MouseEnter(); }, [this] { PushButton1_MouseExit(); });
    onMouseEnterExit(ui_.print, [this] { PrintButton_MouseEnter(); }, [this] { PrintButton_MouseExit(); });
}

// Name lookups through control<T>, for other windows and tests.
Button* Window1::button(const char* name) const { return control<Button>(name); }
StaticText* Window1::label(const char* name) const { return control<StaticText>(name); }
TextField* Window1::field(const char* name) const { return control<TextField>(name); }
PopupMenu* Window1::popup(const char* name) const { return control<PopupMenu>(name); }
// k counts from 1 and must be 1 to 3.
RadioButton* Window1::radio(int k) const { return ui_.types[k - 1]; }
// k counts from 1 and must be 1 to 6.
ImageWell* Window1::well(int k) const { return ui_.wells[k - 1]; }
Canvas* Window1::canvas() const { return ui_.sum; }
// Found by the object name given in buildControls. The timer is a child of surface(), not of the
// window itself.
QTimer* Window1::timer() const { return surface()->findChild<QTimer*>("Timer1"); }

// Entry 1 of PopupMenu1 is "Easy" and entry 0 is "Average"; any index other than 1 reads as not
// easy.
bool Window1::easyLevel() const { return ui_.level->listIndex() == 1; }
// Entry 1 of PopupMenu2 is "Whole Numbers"; any other index counts as Integers.
bool Window1::wholeNumbers() const { return ui_.topic->listIndex() == 1; }

} // namespace tav
