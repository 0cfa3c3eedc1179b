// Marking a player's answer to the sum of his latest turn.
#include "match_window.h"
#include "common/answer_check.h"
#include "common/score_rules.h"
#include "common/verdicts.h"
#include "qtlayer/controls.h"
#include "sums/module1.h"
#include "sums/random.h"

namespace tav {

// Marks player k's answer to the sum of his latest turn, PN[Sn]. It records the verdict, tick and
// typed answer under that sum number in the shared per-sum lists, updates his score, and swaps his
// OK button for Continue.
void Window2::markAnswer(int k)
{
    SharedState& st = Module1;
    const Side own = side(k), other = side(k == 1 ? 2 : 1);
    Player& p = state(k);

    st.Y1 = AnswerWithoutBlanks(own.answer->text());
    // If nothing is left once blanks are removed, the turn stays open: OK remains shown, and the
    // score and shared lists are untouched.
    if (st.Y1.isEmpty()) {
        own.message->setTextColor(QColor(150, 0, 0));
        own.message->setText("No answer? Please key in your answer.");
        own.answer->setFocus();
        return;
    }
    own.answer->setText(st.Y1);
    st.Y2 = AnswerAsCompared(st.Y1);

    // Printing and quitting are offered only once neither player has a sum waiting.
    const bool otherWaiting = isVisibleFlag(other.ok);
    own.ok->hide();
    own.answer->setEnabled(false);
    if (!otherWaiting)
        button("PrintButton")->show();
    // Continue stays hidden once flag2 is 1, which PrintButton_Action sets after a report is
    // printed.
    own.cont->setVisible(st.flag2 != 1);
    if (!otherWaiting)
        button("QuitButton")->show();

    const int i = p.PN[p.Sn];
    // The answer is compared as normalised by AnswerAsCompared, against the stored answer before
    // that answer is rewritten into display form below.
    const bool right = st.Y2 == st.Ans1[i];
    st.RorW[i] = right ? "correct." : "wrong.";
    st.Tick[i] = right ? st.Tik : st.Cros;
    if (right)
        p.Score += 1;
    p.SBoard = p.Score * 10;
    p.Score1 = RunningPercentage(p.SBoard, p.Sn);
    own.score->setTextColor(ScoreColour(p.Score1));
    own.score->setText(QString::number(p.SBoard));

    st.Ans1[i] = AnswerDisplayForm(st.Ans1[i]);
    st.R = VerdictNumber(Rnd());
    st.RW = VerdictText(st.RorW[i] == "correct.", st.R, st.Ans1[i]);
    own.message->setTextColor(QColor(255, 255, 0));
    own.message->setText(st.RW);
    st.YA[i] = st.Y1;

    showLook(k, false);
    // Focus passes to the other player only while his answer field is enabled, that is, while he
    // still has a sum to answer.
    if (other.answer->isEnabled())
        other.answer->setFocus();
}

} // namespace tav
