#include "window_links.h"
#include "dialogs/about_box.h"
#include "dialogs/info_box.h"
#include "dialogs/main_help.h"
#include "match/hand_over.h"
#include "match/match_window.h"
#include "practice/practice_window.h"
#include "qtlayer/window_registry.h"

namespace tav {

namespace {
// The practice window's help and info buttons are off while the information window is open.
// During shutdown the practice window may already be gone, and none is built for this.
void enablePracticeButtons(bool on)
{
    Window1* practice = existing<Window1>();
    if (!practice)
        return;
    for (const char* name : {"HelpButton", "InfoButton"})
        if (QWidget* b = practice->control(name))
            b->setEnabled(on);
}
} // namespace

AppWindow* practiceWindow() { return instance<Window1>(); }
AppWindow* existingPracticeWindow() { return existing<Window1>(); }
AppWindow* matchWindow() { return instance<Window2>(); }
AppWindow* existingMatchWindow() { return existing<Window2>(); }
void showAboutBox() { bringToFront(instance<AboutBox>()); }
void showProgramHelp() { bringToFront(instance<MainHelp>()); }

void registerWindows()
{
    RegisterHelpWindow("Window1", [] { bringToFront(instance<Window1>()); });
    RegisterHelpWindow("Window2", ShowMatchWindow);
    RegisterHelpWindow("InfoBox", [] { bringToFront(instance<InfoBox>()); });
    InfoBox::openChanged = [](bool open) { enablePracticeButtons(!open); };
}

} // namespace tav
