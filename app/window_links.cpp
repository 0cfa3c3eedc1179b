#include "window_links.h"
#include "match/window2.h"
#include "dialogs/about_box.h"
#include "dialogs/main_help.h"
#include "practice/window1.h"

namespace tav {

namespace {
// Showing a window that is already open only brings it to the front.
void bringToFront(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}
} // namespace

AppWindow* practiceWindow() { return instance<Window1>(); }
AppWindow* existingPracticeWindow() { return existing<Window1>(); }
AppWindow* matchWindow() { return instance<Window2>(); }
AppWindow* existingMatchWindow() { return existing<Window2>(); }
void showAboutBox() { bringToFront(instance<AboutBox>()); }
void showProgramHelp() { bringToFront(instance<MainHelp>()); }

} // namespace tav
