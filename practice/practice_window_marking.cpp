// Marking an answer: verdict, score, scoreboard, awards and bombs.
#include "common/answer_check.h"
#include "awards.h"
#include "common/score_rules.h"
#include "common/verdicts.h"
#include "practice_window.h"
#include "common/pictures.h"
#include "sums/module1.h"
#include "sums/random.h"

namespace tav {

namespace {
// Maps a well's award to its shared pixmap; WellPicture::None, or any value outside the switch,
// gives nullptr.
const QPixmap* PictureOf(WellPicture p)
{
    switch (p) {
    case WellPicture::Star: return Star();
    case WellPicture::Medal: return Medal();
    case WellPicture::Cup: return Cup();
    case WellPicture::Bomb: return bomb();
    case WellPicture::None: break;
    }
    return nullptr;
}
} // namespace

bool Window1::Answer1_KeyDown(const QString& key)
{
    // An empty key is read as code 0 before the check.
    const int code = key.isEmpty() ? 0 : key[0].unicode();
    return !IsAnswerKey(code, AnswerField::Practice);
}

void Window1::OKButton_Action()
{
    if (Module1.N == 0)
        return;  // no sum yet: nothing to mark
    const QString y1 = AnswerWithoutBlanks(ui_.answer->text());
    Module1.Y1 = y1;
    // Y1 is already stored as empty here, and OK stays shown with the field enabled, so the pupil
    // can answer again.
    if (y1.isEmpty()) {
        showMessage("No answer? Please key in your answer.", QColor(240, 130, 180));
        update();
        return;
    }
    ui_.answer->setText(y1);
    Module1.Y2 = AnswerAsCompared(y1);
    Module1.L = TypeLabel(Module1.Level, easyLevel());

    ui_.ok->hide();
    ui_.answer->setEnabled(false);
    ui_.print->show();
    // Continue is hidden once flag2 is 1.
    ui_.next->setVisible(Module1.flag2 != 1);
    ui_.quit->show();

    markAnswer();
    update();
}

void Window1::markAnswer()
{
    SharedState& st = Module1;
    const int n = st.N;
    const bool right = st.Y2 == st.Ans1[n];
    WellChange change;
    if (right) {
        if (st.HelpUse == 1) {
            st.HelpMarks += 1;
            st.Indicator[n] = "H";
        }
        st.RorW[n] = "correct.";
        st.Tick[n] = st.Tik;
        st.Score += 1;
        change = CountRightAnswer(st);
    } else {
        st.RorW[n] = "wrong.";
        st.Tick[n] = st.Cros;
        change = CountWrongAnswer(st);
    }
    // change.well counts from 1, while wells is indexed from 0.
    if (change.picture != WellPicture::None)
        ui_.wells[change.well - 1]->setPicture(PictureOf(change.picture));

    // Each right answer is worth 10 and each use of help costs 1: for example, Score 3 with
    // HelpMarks 1 gives 29.
    st.SBoard = st.Score * 10 - st.HelpMarks;
    st.score1 = RunningPercentage(st.SBoard, n);
    StaticText* board = ui_.score;
    board->setTextColor(ScoreColour(st.score1));
    board->setText(QString::number(st.SBoard));

    st.DateS = ui_.date->text();
    st.Ans1[n] = AnswerDisplayForm(st.Ans1[n]);
    st.R = VerdictNumber(Rnd());
    st.RW = VerdictText(right, st.R, st.Ans1[n]);
    // s1 holds this sum's seconds as last set by Timer1_Action.
    st.TotalSec += st.s1;
    showMessage(st.RW, QColor(255, 255, 0));
    st.YA[n] = st.Y1;
}

} // namespace tav
