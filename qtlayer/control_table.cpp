/*
 * Builds a window's controls from table rows. create makes the widget for a row's kind and applies
 * the settings only that kind uses, and addControl then applies the settings shared by every kind:
 * name, font, palette, geometry, focus, visibility and default or cancel role. addControls runs
 * addControl on each row in table order and then chains the tab order. A static text gets its text
 * only after its font and box are set, so it is wrapped with its final font and width.
 */
#include "control_table.h"
#include "fonts.h"
#include "sprite_surface.h"
#include "window.h"
#include <map>

namespace tav {

namespace {

// Each colour is applied only when valid, and each limit only when positive, so a field left at
// its default leaves the widget's own default in place.
QWidget* create(const ControlSpec& s, QWidget* parent)
{
    switch (s.kind) {
    case ControlKind::Button: {
        auto* b = new Button(parent);
        b->setText(s.text);
        return b;
    }
    case ControlKind::RadioButton: {
        auto* r = new RadioButton(parent);
        r->setText(s.text);
        return r;
    }
    case ControlKind::PopupMenu: {
        auto* p = new PopupMenu(parent);
        // Guarded because splitting an empty string gives one empty item, which would add a blank
        // entry to the pop-up.
        if (!s.text.isEmpty())
            p->addItems(s.text.split('\n'));
        if (s.listIndex >= 0)
            p->setListIndex(s.listIndex);
        return p;
    }
    case ControlKind::TextField: {
        auto* t = new TextField(parent);
        t->setText(s.text);
        if (s.maxLength > 0)
            t->setMaxLength(s.maxLength);
        return t;
    }
    case ControlKind::StaticText: {
        auto* t = new StaticText(parent);  // its text comes last, in addControl
        t->setAlignment(s.align);
        if (s.color.isValid())
            t->setTextColor(s.color);
        if (s.fill.isValid())
            t->setFill(s.fill);
        if (s.linePitch > 0)
            t->setLinePitch(s.linePitch);
        return t;
    }
    case ControlKind::Canvas:
        return new Canvas(parent);
    case ControlKind::ImageWell:
        return new ImageWell(parent);
    case ControlKind::Rectangle:
    case ControlKind::Line: {
        // Rectangles and lines share Shape. The pen width is always applied, with a default of 1,
        // because a line's geometry is later padded by it in addControl.
        auto* shape = new Shape(s.kind == ControlKind::Line ? Shape::Line : Shape::Rectangle, parent);
        if (s.color.isValid())
            shape->setBorderColor(s.color);
        if (s.lowerBorder.isValid())
            shape->setLowerBorderColor(s.lowerBorder);
        if (s.fill.isValid())
            shape->setFillColor(s.fill);
        shape->setPenWidth(s.penWidth);
        return shape;
    }
    case ControlKind::SpriteSurface: {
        auto* surface = new SpriteSurface(parent);
        // A frameSpeed of 0 keeps the surface's own default.
        if (s.frameSpeed > 0)
            surface->FrameSpeed = s.frameSpeed;
        return surface;
    }
    case ControlKind::Separator:
        return new Separator(parent);
    }
    return nullptr;
}

} // namespace

QWidget* addControl(AppWindow* window, const ControlSpec& s)
{
    QWidget* c = create(s, window->surface());
    c->setObjectName(s.name);
    if (s.index >= 0)
        c->setProperty("controlIndex", s.index);
    // A font is built only when a family or a size is given; pixelFont treats an empty family as
    // the system font and size 0 as 13 px.
    if (!s.font.family.isEmpty() || s.font.size > 0) {
        QFont font = pixelFont(s.font.family, s.font.size, s.font.bold, s.font.italic);
        font.setUnderline(s.font.underline);
        c->setFont(font);
    }
    // These kinds already took color in create, as a text colour or as a border, so they are kept
    // out of the palette.
    if (s.color.isValid() && s.kind != ControlKind::StaticText && s.kind != ControlKind::Rectangle
        && s.kind != ControlKind::Line) {
        QPalette pal = c->palette();
        pal.setColor(QPalette::WindowText, s.color);
        pal.setColor(QPalette::ButtonText, s.color);
        pal.setColor(QPalette::Text, s.color);
        c->setPalette(pal);
    }
    // Only a text field takes fill as its palette base; static texts and shapes already took fill
    // in create.
    if (s.fill.isValid() && s.kind == ControlKind::TextField) {
        QPalette pal = c->palette();
        pal.setColor(QPalette::Base, s.fill);
        c->setPalette(pal);
    }
    // A line is placed by setLine, which pads by the pen set in create. For example, x 10, y 20, w
    // 50, h 0 and pen 1 give a widget from (9, 19) to (61, 21), 53 by 3 px.
    if (auto* shape = qobject_cast<Shape*>(c); shape && s.kind == ControlKind::Line)
        shape->setLine(QPoint(s.x, s.y), QPoint(s.x + s.w, s.y + s.h));  // from (x, y) to (x + w, y + h)
    else if (auto* t = qobject_cast<StaticText*>(c)) {
        t->setBox(QRect(s.x, s.y, s.w, s.h));
        t->setText(s.text);  // laid out once, in its own font and box
    }
    else
        c->setGeometry(s.x, s.y, s.w, s.h);
    if (!s.tip.isEmpty())
        c->setToolTip(s.tip);
    c->setEnabled(s.enabled);
    // Only rows with a tabStop get Tab focus. A text field outside the tab order can still take
    // focus by a click, while any other control then takes no focus at all.
    c->setFocusPolicy(s.tabStop >= 0 ? (s.kind == ControlKind::TextField ? Qt::StrongFocus : Qt::TabFocus)
                                     : (s.kind == ControlKind::TextField ? Qt::ClickFocus : Qt::NoFocus));
    if (!s.visible)
        c->hide();
    // Only buttons can be the window's default or cancel button; the flags are ignored on other
    // kinds.
    if (auto* b = qobject_cast<QAbstractButton*>(c)) {
        if (s.isDefault)
            window->addDefaultButton(b);
        if (s.isCancel)
            window->setCancelButton(b);
    }
    return c;
}

// The map keeps the rows sorted by tabStop. When two rows share a tabStop, the later row replaces
// the earlier one.
void addControls(AppWindow* window, std::initializer_list<ControlSpec> table)
{
    std::map<int, QWidget*> tabOrder;
    for (const ControlSpec& s : table) {
        QWidget* c = addControl(window, s);
        if (s.tabStop >= 0)
            tabOrder[s.tabStop] = c;
    }
    QWidget* previous = nullptr;
    // Each control is linked after the previous one in key order. For example, stops 3, 1 and 2
    // give the order 1 → 2 → 3, whatever their order in the table.
    for (auto& [stop, c] : tabOrder) {
        if (previous)
            QWidget::setTabOrder(previous, c);
        previous = c;
    }
}

} // namespace tav
