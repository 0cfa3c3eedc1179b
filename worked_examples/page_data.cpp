/*
 * Reads a page's tab-separated data text into PageData. parsePage takes the first line that is
 * neither blank nor a # comment as the header, and every later such line as one element. A line
 * that fails is recorded in errors with its number and left out, and reading goes on. loadPage
 * fetches the text from the compiled-in resources.
 */
#include "page_data.h"
#include "page_styles.h"
#include <QFile>
#include <QHash>

namespace tav {

namespace {

// "\r" is a line break, "\t" a tab and "\\" a backslash; every other character stays.
QString unescape(const QString& field)
{
    QString out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        // A backslash at the very end, or before any other character, is kept as it stands; for
        // example \q stays two characters.
        if (field[i] == '\\' && i + 1 < field.size()) {
            const QChar next = field[i + 1];
            if (next == 'r' || next == 't' || next == '\\') {
                out += next == 'r' ? QChar('\r') : next == 't' ? QChar('\t') : QChar('\\');
                ++i;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

// A single hyphen marks no neighbour.
QString neighbour(const QString& field) { return field == "-" ? QString() : field; }

bool readHeader(const QStringList& f, PageData& page)
{
    // The header has exactly seven fields: page, name, family, width, height, back and next.
    if (f.size() != 7 || f[0] != "page" || (f[2] != "integer" && f[2] != "whole"))
        return false;
    bool okW = false, okH = false;
    page.name = f[1];
    page.family = f[2] == "whole" ? PageFamily::WholeNumber : PageFamily::Integer;
    page.width = f[3].toInt(&okW);
    page.height = f[4].toInt(&okH);
    page.back = neighbour(f[5]);
    page.next = neighbour(f[6]);
    // The name, size and neighbours are stored even when this check then fails, and parsePage
    // keeps them alongside the error.
    return okW && okH && !page.name.isEmpty();
}

// Returns an error message, or an empty string when the line is a good element.
QString readElement(const QStringList& f, PageElement& e)
{
    static const QHash<QString, PageElement::Kind> kinds = {
        {"text", PageElement::Text}, {"rule", PageElement::Rule},
        {"line", PageElement::Line}, {"button", PageElement::Button}};
    if (!kinds.contains(f[0]))
        return "unknown kind \"" + f[0] + "\"";
    e.kind = kinds[f[0]];
    e.name = f.value(1);
    if (e.name.isEmpty())
        return "no name";
    // A button needs only its kind and name; its place comes from the family's table.
    if (e.kind == PageElement::Button)
        return {};
    if (f.size() < 6)
        return "position and size missing";
    int* numbers[] = {&e.x, &e.y, &e.w, &e.h};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        *numbers[i] = f[2 + i].toInt(&ok);
        if (!ok)
            return "not a number: \"" + f[2 + i] + "\"";
    }
    e.style = f.value(6);
    const QString colour = f.value(7);
    if (!colour.isEmpty()) {
        e.colour = QColor(colour);
        if (!e.colour.isValid())
            return "not a colour: \"" + colour + "\"";
    }
    // Fields from the ninth on are joined back with tabs, so a text may itself hold tabs; the text
    // is empty when there are fewer fields.
    e.text = unescape(f.mid(8).join('\t'));
    // Only texts must have a readable style; rules and lines keep theirs unchecked.
    if (e.kind == PageElement::Text && !textStyle(e.style))
        return "unknown style \"" + e.style + "\"";
    return {};
}

} // namespace

PageData parsePage(const QString& text)
{
    PageData page;
    bool header = false;
    const QStringList lines = text.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith('\r'))  // a file saved with Windows line ends
            line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith('#'))
            continue;
        const QStringList f = line.split('\t');
        // Line numbers count from 1 and include blank and comment lines, so they match the file.
        const QString where = "line " + QString::number(i + 1) + ": ";
        if (!header) {
            if (!readHeader(f, page))
                page.errors << where + "page header expected";
            // A bad header still ends the search for a header, so the next line is read as an
            // element, not as a second try.
            header = true;
            continue;
        }
        PageElement e;
        if (const QString error = readElement(f, e); !error.isEmpty())
            page.errors << where + error;
        else
            page.elements.push_back(std::move(e));
    }
    if (!header)
        page.errors << "no page header";
    return page;
}

PageData loadPage(const QString& name)
{
    QFile file(":/pages/" + name + ".page");
    if (!file.open(QIODevice::ReadOnly)) {
        PageData empty;
        empty.name = name;
        empty.errors << "no data for " + name;
        return empty;
    }
    return parsePage(QString::fromUtf8(file.readAll()));
}

} // namespace tav
