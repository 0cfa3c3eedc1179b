#include "hand_over.h"
#include "window2.h"
#include "practice/score_rules.h"
#include "practice/window1.h"
#include "qtlayer/controls.h"
#include "sums/module1.h"

namespace tav {

void handOverToMatch()
{
    Window1* practice = instance<Window1>();
    Module1.Name = practice->field("NameField")->text();
    Module1.DateS = practice->field("DateField")->text();
    if (Module1.Level != 0)
        Module1.L = TypeLabel(Module1.Level, practice->easyLevel());

    Window2* match = instance<Window2>();
    match->move(practice->pos());
    match->show();
    match->activateWindow();
    practice->hide();  // hidden, not closed: "Back To 1 Player" brings it back as it was
}

} // namespace tav
