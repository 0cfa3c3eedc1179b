/*
 * Builds a worked-example page window from its PageData. The constructor picks the family's
 * background and warns about the data's reading errors, buildControls places the family's buttons
 * and every element, and openEvent decides which buttons show. One family button table drives
 * building, tab order and the button actions alike. Back and Next leave the page by closing it and
 * asking the help registry for the neighbour by name.
 */
#include "example_page.h"
#include "qtlayer/screen_centre.h"
#include "common/house_style.h"
#include "page_styles.h"
#include "qtlayer/window_registry.h"
#include "qtlayer/control_table.h"
#include "sums/module1.h"

namespace tav {

namespace {

// Background colours by family, chosen in the constructor: the first for integer pages, the second
// for whole-number pages.
const QColor IntegerPageYellow(0xFF, 0xFD, 0x8C), WholePageYellow(255, 255, 160);

// One family button: its object name, its caption, its x position on the fixed button row and its
// tab stop value.
struct ButtonPlace {
    const char* name;
    const char* caption;
    int x;
    int tabStop;
};

// The family's buttons in build order; an integer page with no page after it (the last)
// has no "Next", and its other two buttons stand 3 pixels further right.
std::vector<ButtonPlace> familyButtons(const PageData& page)
{
    if (page.family == PageFamily::WholeNumber)
        return {{"CButton", "Close", 371, 0}, {"NButton", "Next", 430, 1}, {"BButton", "Back", 312, 2}};
    if (page.next.isEmpty())
        return {{"CButton", "Close", 333, 0}, {"BackButton", "Back", 274, 2}};
    return {{"CButton", "Close", 330, 0}, {"NextButton", "Next", 389, 1}, {"BackButton", "Back", 271, 2}};
}

} // namespace

ExamplePage::ExamplePage(PageData data)
    : AppWindow(MovableModal, "Tavrenix", data.width, data.height,
                data.family == PageFamily::WholeNumber ? WholePageYellow : IntegerPageYellow),
      data_(std::move(data))
{
    // Reading errors are only warned about; the page still builds from the elements that were read
    // without error.
    for (const QString& error : data_.errors)
        qWarning("Worked-example page %s: %s", qPrintable(data_.name), qPrintable(error));
}

QString ExamplePage::backButtonName() const
{
    return data_.family == PageFamily::WholeNumber ? QStringLiteral("BButton") : QStringLiteral("BackButton");
}

QString ExamplePage::nextButtonName() const
{
    return data_.family == PageFamily::WholeNumber ? QStringLiteral("NButton") : QStringLiteral("NextButton");
}

void ExamplePage::buildControls()
{
    // Buttons the data does not place are built first; the rest where the data says.
    QStringList placed;
    // A button named in the data is built at its place in element order, but still at the family's
    // x and y, since addButton takes no position from the data.
    for (const PageElement& e : data_.elements)
        if (e.kind == PageElement::Button)
            placed << e.name;
    for (const ButtonPlace& b : familyButtons(data_))
        if (!placed.contains(b.name))
            addButton(b.name);
    for (const PageElement& e : data_.elements)
        addElement(e);
    // Tab order follows the table: Close, then Next, then Back. A missing button breaks the chain
    // there, because previous becomes null.
    QWidget* previous = nullptr;
    for (const ButtonPlace& b : familyButtons(data_)) {
        QWidget* button = control(b.name);
        if (previous && button)
            setTabOrder(previous, button);
        previous = button;
    }
    centreOnScreen(this);
}

void ExamplePage::addButton(const QString& name)
{
    for (const ButtonPlace& b : familyButtons(data_)) {
        // Only names in this family's table are built, and each only once; a name already built is
        // not built again.
        if (name != b.name || buttonsBuilt_.contains(name))
            continue;
        // Only Close starts visible; Back and Next stay hidden until openEvent shows them.
        auto* button = static_cast<QAbstractButton*>(addControl(this, {
            .kind = ControlKind::Button, .name = b.name, .x = b.x, .y = 404, .w = 52, .h = 18,
            .text = b.caption, .font = ButtonFont, .visible = name == "CButton", .tabStop = b.tabStop}));
        // Any name that is neither Close nor this family's Next name is Back, the only other entry
        // the table can hold.
        void (ExamplePage::*action)() = name == "CButton"          ? &ExamplePage::CButton_Action
                                        : name == nextButtonName() ? &ExamplePage::NextButton_Action
                                                                   : &ExamplePage::BackButton_Action;
        connect(button, &QAbstractButton::clicked, this, action);
        buttonsBuilt_ << name;
        return;
    }
    qWarning("Worked-example page %s has no button %s", qPrintable(data_.name), qPrintable(name));
}

void ExamplePage::addElement(const PageElement& e)
{
    switch (e.kind) {
    case PageElement::Button:
        addButton(e.name);
        return;
    case PageElement::Rule:
        addControl(this, {.kind = ControlKind::Separator, .name = e.name, .x = e.x, .y = e.y, .w = e.w, .h = e.h});
        return;
    case PageElement::Line:
        addControl(this, {.kind = ControlKind::Line, .name = e.name, .x = e.x, .y = e.y, .w = e.w, .h = e.h,
                          .color = e.colour.isValid() ? e.colour : QColor(0, 0, 0)});
        return;
    case PageElement::Text: {
        // A style that textStyle cannot read falls back to plain 12-point Helvetica.
        const TextStyle style = textStyle(e.style).value_or(TextStyle{{"Helvetica", 12}});
        auto* text = static_cast<StaticText*>(addControl(this, {
            .kind = ControlKind::StaticText, .name = e.name, .x = e.x, .y = e.y, .w = e.w, .h = e.h,
            .text = e.text, .font = style.font, .color = e.colour.isValid() ? e.colour : style.colour,
            .align = style.align}));
        text->setSingleLine(style.singleLine);
        // Notes reach over the button row: a text never takes a click from a button.
        text->setAttribute(Qt::WA_TransparentForMouseEvents);
        return;
    }
    }
}

void ExamplePage::openEvent()
{
    // Read once: a page keeps the buttons it opened with.
    if (Module1.N == 0) {
        // Back and Next show only when the data names that neighbour, so the first and last pages
        // of a chain each lack one of them.
        if (QWidget* back = control(backButtonName()); back && !data_.back.isEmpty())
            back->show();
        if (QWidget* next = control(nextButtonName()); next && !data_.next.isEmpty())
            next->show();
    } else if (auto* close = control<QPushButton>("CButton")) {
        addDefaultButton(close);
        close->setDefault(true);  // drawn as the default: Return presses it
    }
}

void ExamplePage::CButton_Action() { close(); }
void ExamplePage::NextButton_Action() { leaveFor(data_.next); }
void ExamplePage::BackButton_Action() { leaveFor(data_.back); }

void ExamplePage::leaveFor(const QString& neighbour)
{
    // Closed first, so the neighbour is built afresh (unless it is open already).
    const QString target = neighbour;
    // The name is copied first because neighbour refers into this page's own data_, which close()
    // may take away along with the page.
    close();
    if (!target.isEmpty())
        ShowHelpWindow(target);
}

} // namespace tav
