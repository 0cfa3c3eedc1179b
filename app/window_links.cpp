#include "window_links.h"
#include "practice/window1.h"

namespace tav {

AppWindow* practiceWindow() { return instance<Window1>(); }
AppWindow* existingPracticeWindow() { return existing<Window1>(); }
// The two-player match, the about box and the program help come later.
AppWindow* matchWindow() { return nullptr; }
AppWindow* existingMatchWindow() { return nullptr; }
void showAboutBox() {}
void showProgramHelp() {}

} // namespace tav
