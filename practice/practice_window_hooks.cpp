// The buttons that lead out of the practice window: help, information, report, quit and
// the two-player match. The windows they open are reached through Window1::hooks().
#include "common/number_text.h"
#include "practice_report.h"
#include "common/score_rules.h"
#include "practice_window.h"
#include "qtlayer/controls.h"
#include "qtlayer/seams.h"
#include "sums/module1.h"

namespace tav {

namespace {
QString ScoreLine() { return "Your Score: " + DoubleText(Module1.score1) + "/100 Marks."; }
} // namespace

void Window1::HelpButton_Action()
{
    if (hooks().showHelp)
        hooks().showHelp(Module1.w, wholeNumbers());
    // Help is charged to the sum on screen: one mark, and only if it is then answered right.
    if (Module1.N != 0)
        Module1.HelpUse = 1;
}

void Window1::InfoButton_Action()
{
    if (hooks().showInfoBox)
        hooks().showInfoBox();
}

void Window1::PrintButton_Action()
{
    Button* print = ui_.print;
    ui_.next->hide();
    ui_.quit->hide();
    print->setEnabled(false);
    const PracticeReportForm form{wholeNumbers() ? "Whole Numbers" : "Integers", ui_.name->text(),
                                  ui_.className->text(), ui_.date->text()};
    if (PrintPracticeReport(form)) {
        // Once the results are on paper the session is over: no further sum.
        Module1.flag2 = 1;
    } else {
        print->setEnabled(true);
        ui_.next->setVisible(Module1.N != Module1.MaxNo && Module1.flag2 != 1);
    }
    ui_.quit->show();
    ui_.message->setText(ScoreLine());
    update();
}

// While the button is disabled, the message line points the pupil to the File menu.
void Window1::PrintButton_MouseEnter()
{
    if (!ui_.print->isEnabled())
        ui_.message->setText("Please print from the File Menu.");
}

void Window1::PrintButton_MouseExit()
{
    if (!ui_.print->isEnabled())
        ui_.message->setText(ScoreLine());
}

void Window1::QuitButton_Action()
{
    beep();
    if (hooks().showQuitDialog)
        hooks().showQuitDialog(Module1.flag2 == 1 ? 2 : 1);
}

bool Window1::Event_CancelClose(bool /*appQuitting*/)
{
    if (Module1.switch_ != 0)
        return false;
    beep();
    if (hooks().showQuitDialog)
        hooks().showQuitDialog(2);
    return true;
}

void Window1::PushButton1_Action()
{
    Module1.Name = ui_.name->text();
    Module1.DateS = ui_.date->text();
    if (Module1.Level != 0)
        Module1.L = TypeLabel(Module1.Level, easyLevel());
    if (hooks().showMatchWindow) {
        hooks().showMatchWindow();
        hide();
    }
}

} // namespace tav
