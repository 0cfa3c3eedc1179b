/*
 * Turns a written text style into a TextStyle. The style is a base, either one of the named
 * whole-number styles or a written-out font, followed by comma-separated modifiers. textStyle
 * returns nothing when the base or any modifier cannot be read, and page_data uses that to reject
 * a text element.
 */
#include "page_styles.h"
#include "common/house_style.h"
#include <QHash>
#include <QStringList>

namespace tav {

namespace {

const QColor Black(0, 0, 0), TitleBlue(0, 31, 207), Blue(0, 0, 255), Red(255, 0, 0),
    CarryBlue(0, 61, 224);
constexpr Qt::Alignment Left = Qt::AlignLeft, Right = Qt::AlignRight, Centre = Qt::AlignHCenter;

// The label styles of the whole-number pages.
const QHash<QString, TextStyle>& namedStyles()
{
    static const QHash<QString, TextStyle> styles = {
        {"PageTitle", {{"Helvetica", 12, true}, TitleBlue, Centre, true}},
        {"ExampleHeading", {{"Helvetica", 12, true}, Black, Left, true}},
        {"WorkingText", {{"Helvetica", 12}, Black, Left}},
        {"BracketNote", {{"Helvetica", 12}, HouseBlue, Left}},
        {"HintText", {{"Helvetica", 10}, Blue, Left}},
        {"ColumnNote", {{"Helvetica", 10}, Blue, Right}},
        {"RedNote", {{"Helvetica", 10}, Red, Right}},
        {"ColumnDigits", {{"Courier", 12}, Black, Right}},
        {"ColumnHeaderBlue", {{"Courier", 12}, Blue, Right}},
        {"DivisionDigits", {{"Courier", 12}, Black, Left}},
        {"DivisionBracket", {{"Courier", 16}, Black, Left}},
        {"CarryDigit", {{"Courier", 10}, CarryBlue, Right}},
        {"BorrowDigit", {{"Courier", 10}, Red, Right}},
        {"ArrowMark", {{"Helvetica", 16}, Blue, Left}},
        {"PointerMark", {{"Helvetica", 12}, Blue, Left}},
    };
    return styles;
}

// "Helvetica 12", "Helvetica 12 bold", "Geneva 10".
std::optional<FontSpec> inlineFont(const QString& text)
{
    // The optional last word "bold" is taken off first, then the last word is read as the size and
    // the rest as the family; "Helvetica 12 bold" gives Helvetica, 12, bold.
    QStringList words = text.split(' ', Qt::SkipEmptyParts);
    FontSpec font;
    if (!words.isEmpty() && words.last() == "bold") {
        font.bold = true;
        words.removeLast();
    }
    bool ok = false;
    font.size = words.isEmpty() ? 0 : words.takeLast().toInt(&ok);
    // A size alone, such as "12", leaves no family and fails, as does a size of zero or below.
    if (!ok || font.size <= 0 || words.isEmpty())
        return std::nullopt;
    font.family = words.join(' ');
    return font;
}

} // namespace

std::optional<TextStyle> textStyle(const QString& written)
{
    QStringList parts = written.split(',');
    const QString base = parts.takeFirst().trimmed();
    TextStyle style;
    // A named style is tried before an inline font.
    if (const auto named = namedStyles().constFind(base); named != namedStyles().constEnd())
        style = *named;
    else if (const auto font = inlineFont(base))
        style.font = *font;
    else
        return std::nullopt;
    // Modifiers apply in order after the base, so "PageTitle, left" keeps the title's font and
    // colour but aligns left, and a later alignment overrides an earlier one.
    for (const QString& part : parts) {
        const QString modifier = part.trimmed();
        if (modifier == "single")
            style.singleLine = true;
        else if (modifier == "left")
            style.align = Left;
        else if (modifier == "right")
            style.align = Right;
        else if (modifier == "centre")
            style.align = Centre;
        else
            return std::nullopt;
    }
    return style;
}

} // namespace tav
