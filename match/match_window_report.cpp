// The match report button and its hover texts.
#include "match_report.h"
#include "match_window.h"
#include "common/number_text.h"
#include "qtlayer/controls.h"
#include "sums/module1.h"

namespace tav {

void Window2::PrintButton_Action()
{
    // The results as they stand now: every copy prints the same.
    const QString winner = WinnerLine(p1_, p2_);
    Button* print = button("PrintButton");
    for (const char* name : {"ContinueButton1", "ContinueButton2", "QuitButton"})
        button(name)->hide();
    print->setEnabled(false);

    const bool printed = PrintMatchReport(p1_, p2_, winner);
    if (printed) {
        Module1.flag2 = 1;
    } else {
        print->setEnabled(true);
        const bool moreSums = Module1.N != Module1.MaxNo && Module1.flag2 != 1;
        button("ContinueButton1")->setVisible(moreSums);
        button("ContinueButton2")->setVisible(moreSums);
    }
    button("QuitButton")->show();
    showScores();
}

void Window2::showScores()
{
    label("RorWStaticText1")->setText("Your Score: " + DoubleText(p1_.Score1) + "/100 Marks.");
    label("RorWStaticText2")->setText("Your Score: " + DoubleText(p2_.Score1) + "/100 Marks.");
}

// While the button is disabled, both message lines point the players to the File menu.
void Window2::PrintButton_MouseEnter()
{
    if (button("PrintButton")->isEnabled())
        return;
    label("RorWStaticText1")->setText("Please print from the File Menu.");
    label("RorWStaticText2")->setText("Please print from the File Menu.");
}

void Window2::PrintButton_MouseExit()
{
    if (!button("PrintButton")->isEnabled())
        showScores();
}

} // namespace tav
