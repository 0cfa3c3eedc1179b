#include "example_pages.h"
#include "example_page.h"
#include "qtlayer/window_registry.h"
#include <QHash>
#include <QPointer>

namespace tav {

namespace {
QHash<QString, QPointer<ExamplePage>>& openPages()
{
    static QHash<QString, QPointer<ExamplePage>> pages;
    return pages;
}
} // namespace

const QStringList& examplePageNames()
{
    static const QStringList names = [] {
        QStringList n;
        for (const char* page : {"1", "2", "3", "4", "4a", "4b", "4c", "4d", "5", "5a", "6", "7", "8", "9", "10",
                                 "11", "12"})
            n << QStringLiteral("HelpWindow") + page;
        for (int page = 201; page <= 209; ++page)
            n << QStringLiteral("HelpWindow%1").arg(page);
        return n;
    }();
    return names;
}

void registerExamplePages()
{
    for (const QString& name : examplePageNames())
        RegisterHelpWindow(name, [name] { showExamplePage(name); });
}

ExamplePage* examplePage(const QString& name)
{
    if (ExamplePage* open = openPages().value(name))
        return open;
    auto* page = new ExamplePage(loadPage(name));
    openPages().insert(name, page);
    page->forget = [name, page] {
        if (openPages().value(name) == page)
            openPages().remove(name);
    };
    page->setUp();
    return page;
}

ExamplePage* existingExamplePage(const QString& name) { return openPages().value(name); }

void showExamplePage(const QString& name)
{
    ExamplePage* page = examplePage(name);
    page->show();
    page->raise();
    page->activateWindow();
}

} // namespace tav
