/*
 * Shows the match window at the practice window's position when that window exists, then raises
 * it.
 */
#include "hand_over.h"
#include "match_window.h"
#include "qtlayer/window_registry.h"

namespace tav {

void ShowMatchWindow()
{
    Window2* match = instance<Window2>();
    if (const AppWindow* practice = existingWindow("Window1"))
        match->move(practice->pos());
    bringToFront(match);
}

} // namespace tav
