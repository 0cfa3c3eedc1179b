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
    canvas()->clearBackdrop();
    Module1.N += 1;
    Module1.QN[Module1.N] = Module1.N;
    makeSum();
    label("EquationNumber")->setText(QString::number(Module1.N));
    canvas()->update();

    field("Answer1")->setEnabled(true);
    button("OKButton")->show();
    for (const char* name : {"StaticText5", "StaticText6", "StaticText11"})
        label(name)->show();
    showMessage("Type in your answer.", QColor(245, 245, 245));
    field("Answer1")->setFocus();

    label("TimerText")->setText(ClockText(0));
    Module1.s1 = 0;
    Module1.s = WholeSeconds(ticks());
}

void Window1::lockSetUp()
{
    button("HelpButton")->setText("Help Me");
    for (int k = 1; k <= 3; ++k)
        radio(k)->setEnabled(false);
    field("DateField")->setEnabled(false);
    Module1.Name = field("NameField")->text();
    button("StartButton")->hide();
    for (const char* name : {"NameField", "Answer1", "ClassField"})
        field(name)->setEnabled(false);
    label("StaticText8")->hide();
    label("StaticText4")->setText("Name:");
    label("StaticText7")->setText("TYPE OF SUMS");
    button("PushButton1")->hide();
    popup("PopupMenu1")->setEnabled(false);
    popup("PopupMenu2")->setEnabled(false);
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
    label("RorWStaticText")->setText("Maximum number of sums reached. Please print report.");
    button("ContinueButton")->hide();
}

void Window1::ContinueButton_Action()
{
    if (Module1.N == Module1.MaxNo || Module1.N >= PerSumArray<QString>::Last) {
        refuseMoreSums();
        return;
    }
    for (const char* name : {"PrintButton", "ContinueButton", "QuitButton"})
        button(name)->hide();
    button("StartButton")->setEnabled(true);
    field("Answer1")->clear();
    label("RorWStaticText")->setText(QString());
    push(button("StartButton"));
    button("OKButton")->show();
    Module1.HelpUse = 0;  // help for the last sum is not charged to the new one
}

void Window1::Timer1_Action()
{
    // Only while a sum waits for its answer. A sum is on screen once N is not 0: the
    // start time itself may be any value.
    if (Module1.N == 0 || !isVisibleFlag(button("OKButton")))
        return;
    Module1.s1 = SecondsSince(Module1.s, ticks());
    Module1.m = Module1.s1 / 60;
    label("TimerText")->setText(ClockText(Module1.s1));
}

} // namespace tav
