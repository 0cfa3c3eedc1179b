#pragma once
#include "qtlayer/window_registry.h"
#include <QList>
#include <QString>

namespace tav {

// Which window help opens. Before the first sum (kind-of-sum code 0) it is the start of
// the teaching chain for the topic; after that the worked-example page for the kind of
// the sum on screen. Windows are named by class, and each window class registers how
// it is shown, so this table does not depend on the windows being built.

// The class name of the window for a kind-of-sum code; "" for a code no generator writes.
QString HelpWindowName(int w, bool wholeNumbers);

// Every kind-of-sum code the generators write (0 excluded).
const QList<int>& HelpCodes();

// Shows the help window for the code and topic, if it exists.
bool ShowHelp(int w, bool wholeNumbers);

} // namespace tav
