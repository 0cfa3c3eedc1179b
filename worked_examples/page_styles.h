#pragma once
#include "qtlayer/control_table.h"
#include <QColor>
#include <QString>
#include <optional>

namespace tav {

// How a text of a worked-example page looks. A page names either one of the page set's
// label styles ("ColumnDigits") or writes the font out ("Helvetica 12 bold"), optionally
// followed by comma-separated modifiers: "single" (never wraps) and "left", "centre" or
// "right" (inline fonts default to left-aligned, black, wrapping).
struct TextStyle {
    FontSpec font;
    QColor colour{0, 0, 0};
    Qt::Alignment align = Qt::AlignLeft;
    bool singleLine = false;
};

// The style a page's style field describes; nullopt when it names nothing known.
std::optional<TextStyle> textStyle(const QString& written);

} // namespace tav
