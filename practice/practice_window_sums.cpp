// Making a practice sum, the next sum, and the clock of the sum on screen.
#include "clock_text.h"
#include "common/index_layout.h"
#include "common/sum_drawing.h"
#include "practice_window.h"
#include "qtlayer/seams.h"
#include "sums/integer_sums.h"
#include "sums/module1.h"
#include "sums/whole_number_sums.h"

namespace tav {

namespace {
constexpr int MostSums = 200;
} // namespace

void Window1::StartButton_Action()
{
    // Sums are numbered 1 to 200, the size of the per-sum lists: whatever road leads
    // here, a 201st sum is refused.
    if (Module1.N >= PerSumArray<QString>::Last) {
        refuseMoreSums();
        return;
    }
    lockSetUp();
    Module1.MaxNo = MostSums;
    ui_.sum->clearBackdrop();
    Module1.N += 1;
    Module1.QN[Module1.N] = Module1.N;
    makeSum();
    ui_.sumNumber->setText(QString::number(Module1.N));
    ui_.sum->update();

    ui_.answer->setEnabled(true);
    ui_.ok->show();
    for (StaticText* label : ui_.sumLabels)
        label->show();
    showMessage("Type in your answer.", QColor(245, 245, 245));
    ui_.answer->setFocus();

    ui_.clock->setText(ClockText(0));
    Module1.s1 = 0;
    Module1.s = WholeSeconds(ticks());
}

void Window1::lockSetUp()
{
    ui_.help->setText("Help Me");
    for (int k = 1; k <= 3; ++k)
        ui_.types[k - 1]->setEnabled(false);
    ui_.date->setEnabled(false);
    Module1.Name = ui_.name->text();
    ui_.start->hide();
    for (TextField* field : {ui_.name, ui_.answer, ui_.className})
        field->setEnabled(false);
    ui_.optional->hide();
    ui_.nameLabel->setText("Name:");
    ui_.typeHeading->setText("TYPE OF SUMS");
    ui_.twoPlayers->hide();
    ui_.level->setEnabled(false);
    ui_.topic->setEnabled(false);
}

// Sum N of the run: made, kept and measured in the shared state.
void Window1::makeSum()
{
    const int n = Module1.N;
    if (wholeNumbers()) {
        GetSums915(easyLevel());
        StoreIndexOffsets(n, {});  // whole-number sums have no indices
    } else {
        GetIntegerSums(false, easyLevel());
        LayoutIndices(n);
    }
}

void Window1::Canvas1_Paint(QPainter& g)
{
    DrawSum(g, Module1.N);
}

void Window1::refuseMoreSums()
{
    beep();
    ui_.message->setText("Maximum number of sums reached. Please print report.");
    ui_.next->hide();
}

void Window1::ContinueButton_Action()
{
    if (Module1.N == Module1.MaxNo || Module1.N >= PerSumArray<QString>::Last) {
        refuseMoreSums();
        return;
    }
    for (Button* button : {ui_.print, ui_.next, ui_.quit})
        button->hide();
    ui_.start->setEnabled(true);
    ui_.answer->clear();
    ui_.message->setText(QString());
    push(ui_.start);
    ui_.ok->show();
    Module1.HelpUse = 0;  // help for the last sum is not charged to the new one
}

void Window1::Timer1_Action()
{
    // Only while a sum waits for its answer. A sum is on screen once N is not 0: the
    // start time itself may be any value.
    if (Module1.N == 0 || !isVisibleFlag(ui_.ok))
        return;
    Module1.s1 = SecondsSince(Module1.s, ticks());
    ui_.clock->setText(ClockText(Module1.s1));
}

} // namespace tav
