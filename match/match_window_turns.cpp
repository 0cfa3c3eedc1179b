// A player's turn: the next sum of the run, made and drawn in his half of the window.
#include "match_window.h"
#include "common/index_layout.h"
#include "common/sum_drawing.h"
#include "qtlayer/controls.h"
#include "qtlayer/seams.h"
#include "sums/integer_sums.h"
#include "sums/module1.h"

namespace tav {

namespace {
// The run's sums are numbered up to the size of the per-sum lists, whatever limit is set.
bool runIsFull()
{
    return Module1.N >= Module1.MaxNo || Module1.N >= PerSumArray<QString>::Last;
}
} // namespace

void Window2::takeTurn(int k)
{
    Module1.Que = k;
    Player& p = state(k);
    p.Sn += 1;
    if (runIsFull()) {
        refuseTurn(k);
        return;
    }
    const Side s = side(k);
    s.canvas->clearBackdrop();
    s.number->setText(QString::number(p.Sn));
    button("PrintButton")->hide();
    s.cont->hide();
    button("QuitButton")->hide();
    s.answer->setReadOnly(false);
    s.answer->clear();
    s.message->setTextColor(QColor(245, 245, 245));
    s.message->setText("Type in your answer.");
    GetSums();
    // The opening turn of player 1 also gives player 2 his first sum.
    if (k == 1 && p2_.Sn == 0)
        push(side(2).cont);
    s.ok->show();
    s.answer->setEnabled(true);
    s.answer->show();
    s.answer->setFocus();
    for (StaticText* l : s.turnLabels)
        l->show();
    Module1.HelpUse = 0;
}

void Window2::refuseTurn(int k)
{
    beep();
    state(k).Sn -= 1;
    const Side s = side(k);
    s.message->setText(QString("Maximum number of sums reached. Please print reports if Player %1 is ready.")
                           .arg(k == 1 ? 2 : 1));
    s.cont->hide();
}

void Window2::GetSums()
{
    const int k = Module1.Que;
    Player& p = state(k);
    const int n = ++Module1.N;
    Module1.QN[n] = n;
    // The level is the one chosen in the practice window ("Easy" is its second item).
    const AppWindow* practice = existingWindow("Window1");
    const auto* level = practice ? practice->control<PopupMenu>("PopupMenu1") : nullptr;
    GetIntegerSums(true, level && level->listIndex() == 1);
    LayoutIndices(n);
    p.PN[p.Sn] = n;
    const Side s = side(k);
    s.ok->show();
    s.canvas->update();
}

void Window2::Canvas1_Paint(QPainter& g)
{
    DrawSum(g, p1_.PN[p1_.Sn]);
}

void Window2::Canvas2_Paint(QPainter& g)
{
    DrawSum(g, p2_.PN[p2_.Sn]);
}

} // namespace tav
