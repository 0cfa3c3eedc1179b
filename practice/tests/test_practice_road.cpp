// The road of practice sums: making, marking, scoreboard, awards and bombs, the clock,
// and the limit of 200 sums.
#include "common/answer_check.h"
#include "common/sum_drawing.h"
#include "common/verdicts.h"
#include "practice_fixture.h"
#include "testing/test_main.h"
#include <QFontMetricsF>

using namespace tav;
using namespace tav::test;

namespace {
// Every verdict text there is, with the expected answer as shown.
QStringList AllTexts(bool right, const QString& answerShown = {})
{
    QStringList texts;
    for (int r = 1; r <= 6; ++r)
        texts << VerdictText(right, r, answerShown);
    return texts;
}
} // namespace

class PracticeRoadTest : public QObject {
    Q_OBJECT
    PracticeFixture* f = nullptr;
    Window1& w() { return f->w(); }
    QString message() { return w().label("RorWStaticText")->text(); }
    QColor messageColour() { return w().label("RorWStaticText")->textColor(); }
    bool shown(const char* name) { return isVisibleFlag(w().control<QWidget>(name)); }

private slots:
    void init() { f = new PracticeFixture; }
    void cleanup() { delete f; }

    void firstSumWaitsForItsAnswer()
    {
        f->open();
        w().radio(1)->click();
        QTest::keyClicks(w().field("NameField"), "Ann");
        QTest::keyClick(w().field("NameField"), Qt::Key_Return);  // Return presses "Practise Now"
        QCOMPARE(Module1.N, 1);
        QCOMPARE(Module1.QN[1], 1);
        QCOMPARE(Module1.MaxNo, 200);
        QCOMPARE(Module1.NQ, 12);
        QVERIFY(!Module1.Q1[1].isEmpty() && !Module1.Q1[1].contains('-'));
        QVERIFY(Module1.w >= 1 && Module1.w <= 55);
        QCOMPARE(w().label("EquationNumber")->text(), QString("1"));
        QCOMPARE(w().label("TimerText")->text(), QString("0:00"));
        QCOMPARE(message(), QString("Type in your answer."));
        QCOMPARE(messageColour(), QColor(245, 245, 245));
        QVERIFY(shown("OKButton") && w().field("Answer1")->isEnabled());
        for (const char* name : {"StaticText5", "StaticText6", "StaticText11"})
            QVERIFY2(shown(name), name);
    }

    void rightHelpedWrongAndEmptyAnswers()
    {
        f->open();
        int helpAsked = 0;
        Window1::hooks().showHelp = [&](int, bool) { ++helpAsked; return true; };
        f->start(2);

        // Right, typed with blanks and a leading "+", and sent with Return.
        const QString expected = PracticeFixture::rightAnswer();
        QTest::keyClicks(w().field("Answer1"), expected.startsWith('-') ? " " + expected : "+ " + expected);
        QTest::keyClick(w().field("Answer1"), Qt::Key_Return);
        QCOMPARE(Module1.RorW[1], QString("correct."));
        QCOMPARE(Module1.Tick[1], QString("\u2713"));
        QCOMPARE(Module1.YA[1], AnswerWithoutBlanks(w().field("Answer1")->text()));
        QCOMPARE(w().label("ScoreText")->text(), QString("10"));
        QCOMPARE(w().label("ScoreText")->textColor(), QColor(0, 0, 255));
        QVERIFY(AllTexts(true).contains(message()));
        QCOMPARE(messageColour(), QColor(255, 255, 0));
        QVERIFY(!shown("OKButton") && !w().field("Answer1")->isEnabled());
        QVERIFY(shown("PrintButton") && shown("ContinueButton") && shown("QuitButton"));
        QCOMPARE(Module1.L, QString("Multiplication and Division (Average)"));
        QCOMPARE(Module1.DateS, QString("13/12/2025"));

        // Right after help: nine marks and "H".
        f->next();
        QCOMPARE(Module1.HelpUse, 0);
        QCOMPARE(message(), QString("Type in your answer."));
        QVERIFY(w().field("Answer1")->text().isEmpty());
        push(w().button("HelpButton"));
        push(w().button("HelpButton"));
        QCOMPARE(helpAsked, 2);
        f->answer(PracticeFixture::rightAnswer());
        QCOMPARE(Module1.Indicator[2], QString("H"));
        QCOMPARE(Module1.HelpMarks, 1);
        QCOMPARE(w().label("ScoreText")->text(), QString("19"));

        // Empty: a message and nothing else.
        f->next();
        f->answer("   ");
        QCOMPARE(message(), QString("No answer? Please key in your answer."));
        QCOMPARE(messageColour(), QColor(240, 130, 180));
        QVERIFY(shown("OKButton") && !shown("ContinueButton"));
        QCOMPARE(Module1.RorW[3], QString());
        QCOMPARE(w().label("ScoreText")->text(), QString("19"));

        // Wrong after help costs nothing; the correction shows the answer.
        push(w().button("HelpButton"));
        const QString shownAnswer = AnswerDisplayForm(PracticeFixture::rightAnswer());
        f->answer(PracticeFixture::wrongAnswer());
        QCOMPARE(Module1.RorW[3], QString("wrong."));
        QCOMPARE(Module1.Tick[3], QString("\u2717"));
        QCOMPARE(Module1.Indicator[3], QString());
        QCOMPARE(Module1.Ans1[3], shownAnswer);
        QVERIFY(AllTexts(false, shownAnswer).contains(message()));
        QVERIFY(message().contains(shownAnswer));
        QCOMPARE(Module1.score1, 63.3);  // 19 of 30
        QCOMPARE(w().label("ScoreText")->textColor(), QColor(0, 0, 255));
    }

    // Tab and Shift+Tab in the answer field leave the focus there: the next digit is typed
    // into the answer and a blank does not reach "Help Me", so no help is charged.
    void tabKeepsTheAnswerField()
    {
        f->open();
        int helpAsked = 0;
        Window1::hooks().showHelp = [&](int, bool) { ++helpAsked; return true; };
        f->start(1);
        w().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w()));
        TextField* answer = w().field("Answer1");
        answer->setFocus();
        QVERIFY(answer->hasFocus());
        // Sent to the window, so each key goes wherever the focus is.
        QTest::keyClick(w().windowHandle(), Qt::Key_Tab);
        QTest::keyClick(w().windowHandle(), '4');
        QTest::keyClick(w().windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
        QTest::keyClick(w().windowHandle(), ' ');
        QTest::keyClick(w().windowHandle(), '2');
        QVERIFY(answer->hasFocus());
        QCOMPARE(answer->text(), QString("4 2"));
        QCOMPARE(helpAsked, 0);
        QCOMPARE(Module1.HelpUse, 0);
    }

    // The widest score, 2000, shows whole: the board keeps its right edge and font and
    // reaches out to the left as far as the number needs.
    void widestScoreShowsWhole()
    {
        f->open();
        f->start(1);
        Module1.Score = 199;
        f->answer(PracticeFixture::rightAnswer());
        StaticText* board = w().label("ScoreText");
        QCOMPARE(board->text(), QString("2000"));
        QCOMPARE(board->font().pixelSize(), 20);
        QVERIFY(board->font().bold());
        QCOMPARE(board->geometry().right(), QRect(606, 133, 51, 21).right());
        QVERIFY(board->width() >= QFontMetrics(board->font()).horizontalAdvance("2000"));
    }

    // Scoreboard and colour after each answer of a run, against the rules worked out by hand.
    void scoreboardFollowsTheRules()
    {
        f->open();
        Window1::hooks().showHelp = [](int, bool) { return true; };
        f->start(1, "Ann", false, true);
        struct Step { char answer; int board; double percent; bool blue; };
        // r right, h right after help, x wrong
        const Step steps[] = {
            {'x', 0, 0, false},   {'r', 10, 50, true},  {'x', 10, 33.3, false}, {'h', 19, 47.5, false},
            {'r', 29, 58, true},  {'x', 29, 48.3, false}, {'h', 38, 54.3, true}, {'x', 38, 47.5, false},
        };
        for (const Step& s : steps) {
            if (s.answer == 'h')
                push(w().button("HelpButton"));
            f->answer(s.answer == 'x' ? PracticeFixture::wrongAnswer() : PracticeFixture::rightAnswer());
            QCOMPARE(w().label("ScoreText")->text(), QString::number(s.board));
            QCOMPARE(Module1.score1, s.percent);
            QCOMPARE(w().label("ScoreText")->textColor(), s.blue ? QColor(0, 0, 255) : QColor(255, 0, 0));
            f->next();
        }
        // The percentage in the print button's hover text reads as a person writes it.
        w().button("PrintButton")->show();
        w().button("PrintButton")->setEnabled(false);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(w().button("PrintButton"), &leave);
        QCOMPARE(message(), QString("Your Score: 47.5/100 Marks."));
    }

    void awardsAndBombsFillTheWells()
    {
        f->open();
        f->start(3);  // base spacing 10
        for (int i = 0; i < 9; ++i) {
            f->answer(PracticeFixture::rightAnswer());
            f->next();
        }
        QCOMPARE(w().well(1)->picture(), Incol(1));
        f->answer(PracticeFixture::rightAnswer());
        QCOMPARE(w().well(1)->picture(), Star());  // the first star at the 10th right answer
        for (int i = 0; i < 10 + 18; ++i) {
            f->next();
            f->answer(PracticeFixture::rightAnswer());
        }
        QCOMPARE(w().well(2)->picture(), Star());
        QCOMPARE(w().well(3)->picture(), Medal());
        QCOMPARE(Module1.NAwards, 3);
        for (int i = 0; i < 10; ++i) {
            f->next();
            f->answer(PracticeFixture::wrongAnswer());
        }
        QCOMPARE(w().well(3)->picture(), bomb());  // the bomb replaces the newest award
        QCOMPARE(Module1.NAwards, 2);
        QCOMPARE(Module1.NBombs, 1);
        QCOMPARE(w().well(2)->picture(), Star());
        QVERIFY(Star() && Medal() && bomb() && Star() != bomb());
    }

    void clockTimesTheSumOnScreen()
    {
        f->now = 30;  // the first second after start-up
        f->open();
        f->start(1);
        QCOMPARE(Module1.s, 0);
        f->now = 30 + 5 * 60;
        w().Timer1_Action();
        QCOMPARE(w().label("TimerText")->text(), QString("0:05"));
        f->now = 30 + (75 * 60 + 30) * 60;
        QMetaObject::invokeMethod(w().timer(), "timeout");
        QCOMPARE(w().label("TimerText")->text(), QString("75:30"));
        f->answer(PracticeFixture::rightAnswer());
        QCOMPARE(Module1.TotalSec, 75.0 * 60 + 30);
        f->now += 600;
        w().Timer1_Action();  // marked: the clock keeps its last time
        QCOMPARE(w().label("TimerText")->text(), QString("75:30"));

        f->next();
        QCOMPARE(w().label("TimerText")->text(), QString("0:00"));
        f->answer(PracticeFixture::rightAnswer());  // before the first tick: no time added
        QCOMPARE(Module1.TotalSec, 75.0 * 60 + 30);
    }

    void twoHundredSumsAndNoMore()
    {
        f->open();
        f->start(1, "Ann", true);  // whole numbers
        QSet<QString> texts;
        for (int n = 1; n <= 200; ++n) {
            QCOMPARE(Module1.N, n);
            texts << Module1.Q1[n];
            QVERIFY(Module1.w >= 201 && Module1.w <= 209);
            QCOMPARE(Module1.Qp1Dist[n] + Module1.Qp2Dist[n] + Module1.Qp1dp[n] + Module1.Qp2dp[n], 0);
            f->answer(PracticeFixture::rightAnswer());
            if (n < 200)
                f->next();
        }
        QCOMPARE(texts.size(), 200);
        QCOMPARE(f->beeps, 0);
        f->next();
        QCOMPARE(f->beeps, 1);
        QCOMPARE(message(), QString("Maximum number of sums reached. Please print report."));
        QVERIFY(!shown("ContinueButton"));
        QVERIFY(shown("PrintButton") && shown("QuitButton"));
        QCOMPARE(Module1.N, 200);

        // Whatever else is pressed, no 201st sum.
        w().button("StartButton")->setEnabled(true);
        push(w().button("StartButton"));
        push(w().button("ContinueButton"));
        push(w().button("OKButton"));
        QCOMPARE(Module1.N, 200);
        QCOMPARE(f->beeps, 3);
    }

    void indicesAreLaidOutAndRaised()
    {
        f->open(3);
        f->start(3);
        int n = 0;
        for (int guard = 0; guard < 150 && n == 0; ++guard) {
            if (!Module1.QPow1[Module1.N].isEmpty())
                n = Module1.N;
            else {
                f->answer("1");
                f->next();
            }
        }
        QVERIFY2(n != 0, "no index sum made");
        QVERIFY(!Module1.Q1[n].contains('^'));
        const QString leadIn = Module1.Q1[n].left(Module1.Q1[n].indexOf("   "));
        QCOMPARE(Module1.Qp1Dist[n], int(QFontMetricsF(SumFont()).horizontalAdvance(leadIn)));
        QVERIFY(Module1.Qp2Dist[n] > Module1.Qp1Dist[n]);
        QVERIFY(Module1.Qp1dp[n] > 0 && Module1.Qp1dp[n] < Module1.Qp1Dist[n]);
        const QImage shot = w().canvas()->grab().toImage();
        QCOMPARE(shot.size(), QSize(258, 21));
    }
};

TAVRENIX_TEST_MAIN(PracticeRoadTest)
#include "test_practice_road.moc"
