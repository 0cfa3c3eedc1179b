#pragma once
#include <QColor>
#include <QString>
#include <functional>
#include <initializer_list>

class QWidget;

namespace tav {

class AppWindow;

// One row of a window's control table. Fields left at their defaults are not applied.
// Written with designated initialisers, in this order:
//   {.kind = ControlKind::Button, .name = "OKButton", .x = 10, .y = 20, .w = 80, .h = 20,
//    .text = "OK", .font = {"System", 12}, .visible = false}
enum class ControlKind { Button, RadioButton, PopupMenu, TextField, StaticText, Canvas, ImageWell,
                         Rectangle, Line, Separator, SpriteSurface };

struct FontSpec {
    QString family;  // "Helvetica", "Times", "Courier", "Arial", "System"; empty = leave the default
    int size = 0;    // pixels
    bool bold = false;
    bool italic = false;
};

struct ControlSpec {
    ControlKind kind;
    QString name;
    int index = -1;            // position in a control array; -1 when not in one
    int x = 0, y = 0, w = 0, h = 0;  // a Line runs from (x, y) to (x + w, y + h)
    QString text;              // caption, initial text, or pop-up items separated by '\n'
    FontSpec font{};
    QColor color{};            // text colour, or the border of a shape (a rectangle's top and left)
    QColor fill{};             // background of a static text, text field or shape
    bool visible = true;
    bool enabled = true;
    Qt::Alignment align = Qt::AlignLeft;
    QString tip{};             // hover text
    int maxLength = 0;         // text fields: 0 = no limit
    int tabStop = -1;          // tab order position; -1 = not in the tab order
    int penWidth = 1;          // shapes
    int listIndex = -1;        // pop-ups: initial selection
    bool isDefault = false;    // buttons: pressed by Return
    bool isCancel = false;     // buttons: pressed by Escape
    int linePitch = 0;         // static texts: baseline to baseline; 0 = the font's pixel size + 1
    QColor lowerBorder{};      // rectangles: bottom and right border; invalid = the same as color
    int frameSpeed = 0;        // sprite surfaces: sixtieths of a second a frame; 0 = the surface's default
};

// Creates every control of the table on the window's surface, in table order, and
// sets the tab order from the tabStop column.
void addControls(AppWindow* window, std::initializer_list<ControlSpec> table);
QWidget* addControl(AppWindow* window, const ControlSpec& row);

} // namespace tav
