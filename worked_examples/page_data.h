#pragma once
#include <QColor>
#include <QString>
#include <QStringList>
#include <vector>

namespace tav {

// The contents of one worked-example page, as its data file gives them (the format is
// described in examples/pages/README.md).
enum class PageFamily { Integer, WholeNumber };

struct PageElement {
    enum Kind { Text, Rule, Line, Button };
    Kind kind = Text;
    QString name;
    int x = 0, y = 0, w = 0, h = 0;  // a line runs from (x, y) to (x + w, y + h)
    QString style;                    // texts: a named or written-out style
    QColor colour;                    // invalid: the style's own (texts) or black (lines)
    QString text;                     // line breaks as '\r', every space kept
};

struct PageData {
    QString name;                     // the page's class name, e.g. "HelpWindow1"
    PageFamily family = PageFamily::Integer;
    int width = 450, height = 428;
    QString back, next;               // neighbours by class name; empty: none
    std::vector<PageElement> elements;  // in build order
    QStringList errors;               // lines that could not be read, with their numbers
};

// Reads a page's data text.
PageData parsePage(const QString& text);

// The page's data compiled into the program; a page without data is an empty integer
// page with an error.
PageData loadPage(const QString& name);

} // namespace tav
