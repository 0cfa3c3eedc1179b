#pragma once
#include <QString>
#include <functional>

namespace tav {

// Which window help opens. Before the first sum (kind-of-sum code 0) it is the start of
// the teaching chain for the topic; after that the worked-example page for the kind of
// the sum on screen. Windows are named by class, and each window class registers how
// it is shown, so this table does not depend on the windows being built.

// The class name of the window for a kind-of-sum code; "" for a code no generator writes.
QString HelpWindowName(int w, bool wholeNumbers);

// Every kind-of-sum code the generators write (0 excluded).
const QList<int>& HelpCodes();

// Registers (or, with an empty function, forgets) how a window class is shown.
void RegisterHelpWindow(const QString& name, std::function<void()> show);

// Shows the window of that class; false when no such window is registered.
bool ShowHelpWindow(const QString& name);

// Shows the help window for the code and topic, if it exists.
bool ShowHelp(int w, bool wholeNumbers);

// Shows the information window, or brings it to the front.
void ShowInfoBox();

} // namespace tav
