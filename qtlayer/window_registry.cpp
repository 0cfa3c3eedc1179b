/*
 * Keeps a process-wide table of show functions keyed by window class name. RegisterHelpWindow
 * fills or clears an entry, and ShowHelpWindow looks one up and runs it.
 */
#include "window_registry.h"
#include <QHash>
#include <QWidget>

namespace tav {

namespace {
QHash<QString, std::function<void()>>& Registry()
{
    static QHash<QString, std::function<void()>> windows;
    return windows;
}
} // namespace

void RegisterHelpWindow(const QString& name, std::function<void()> show)
{
    if (show)
        Registry().insert(name, std::move(show));
    else
        Registry().remove(name);
}

bool ShowHelpWindow(const QString& name)
{
    const auto found = Registry().constFind(name);
    if (found == Registry().constEnd())
        return false;
    // A QHash insert during show() may rehash and invalidate found.
    const std::function<void()> show = *found;  // the window may register others as it opens
    show();
    return true;
}

void bringToFront(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace tav
