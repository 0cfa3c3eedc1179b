#include "hand_over.h"
#include "window2.h"
#include "practice/window1.h"

namespace tav {

void ShowMatchWindow()
{
    Window2* match = instance<Window2>();
    if (const Window1* practice = existing<Window1>())
        match->move(practice->pos());
    match->show();
    match->activateWindow();
}

} // namespace tav
