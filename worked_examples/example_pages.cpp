/*
 * Names the worked-example pages and ties each name to one page window. Registration hands the
 * help registry one lambda per name, and examplePage either returns the open window or builds a
 * new one from loadPage.
 */
#include "example_pages.h"
#include "example_page.h"
#include "qtlayer/window_registry.h"

namespace tav {

const QStringList& examplePageNames()
{
    // Built once, on the first call: the seventeen integer page names, then 201 to 209.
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
    return static_cast<ExamplePage*>(namedInstance(name, [name] { return new ExamplePage(loadPage(name)); }));
}

ExamplePage* existingExamplePage(const QString& name) { return static_cast<ExamplePage*>(existingInstance(name)); }

void showExamplePage(const QString& name)
{
    bringToFront(examplePage(name));
}

} // namespace tav
