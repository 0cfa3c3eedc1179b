#pragma once
#include <QString>
#include <functional>

class QWidget;

namespace tav {

// Windows reach one another by class name: each window class registers how it is shown,
// so a window never includes the header of a window it opens.

// Registers (or, with an empty function, forgets) how a window class is shown.
void RegisterHelpWindow(const QString& name, std::function<void()> show);

// Shows the window of that class; false when no such window is registered.
bool ShowHelpWindow(const QString& name);

// Shows a window, or brings it to the front when it is already open.
void bringToFront(QWidget* window);

} // namespace tav
