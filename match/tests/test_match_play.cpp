// A match in play: the opening turns, each player's turns and marking, and the end of
// the run's 200 sums.
#include "match_fixture.h"
#include "common/key_codes.h"
#include "testing/test_main.h"
#include <QImage>
#include <QSet>

using namespace tav;
using namespace tav::test;

// Each test slot gets a fresh MatchFixture from init and drops it in cleanup. Checks read both the
// window's widgets and the global Module1, so a slot never sees the marks or counters left by the
// one before it.
class MatchPlayTest : public QObject {
    Q_OBJECT
    std::unique_ptr<MatchFixture> f;
    Window2& w() { return f->w(); }
    // Grabs side k's canvas as currently rendered. Two grabs compare equal only when nothing has
    // drawn on that canvas in between.
    QImage canvasImage(int k) { return f->side(k).canvas->grab().toImage(); }
    // An image counts as blank when every pixel has the colour of pixel (0,0). An image with zero
    // width or height also counts as blank, because the loops never run.
    bool isBlank(const QImage& img)
    {
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixelColor(x, y) != img.pixelColor(0, 0))
                    return false;
        return true;
    }
    // Focus checks and key clicks sent to the window handle depend on the window being active, so
    // the tests that use them call this first.
    void activate()
    {
        w().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w()));
    }

private slots:
    void init() { f = std::make_unique<MatchFixture>(); }
    void cleanup() { f.reset(); }

    // Walks through hand-over, naming player 2 and Start. It then checks that Start deals the
    // first two sums of the run, one to each player.
    void startGivesEachPlayerHisFirstSum()
    {
        f->handOver(1);
        f->nameSecondPlayer("Bob");
        activate();
        // Both canvases must be blank before Start, so the later non-blank check proves that Start
        // drew the sums.
        QVERIFY(isBlank(canvasImage(1)) && isBlank(canvasImage(2)));
        push(w().button("StartButton"));

        // Start sets the run length to 200 and deals sums 1 and 2. Que is 2 here, as it is k after
        // player k's Continue in theRunEndsAtTwoHundredSums.
        QCOMPARE(Module1.MaxNo, 200);
        QCOMPARE(Module1.N, 2);
        QCOMPARE(f->openSum(1), 1);
        QCOMPARE(f->openSum(2), 2);
        QCOMPARE(Module1.Que, 2);
        for (int k = 1; k <= 2; ++k) {
            const Window2::Side s = f->side(k);
            // Each side counts its own turns from 1, even though player 2's first sum is number 2
            // of the run.
            QCOMPARE(s.number->text(), QString("1"));
            QVERIFY(isVisibleFlag(s.ok) && !isVisibleFlag(s.cont));
            QVERIFY(s.answer->isEnabled());
            QCOMPARE(s.message->text(), QString("Type in your answer."));
            QCOMPARE(s.message->textColor(), QColor(245, 245, 245));
            for (StaticText* l : s.turnLabels)
                QVERIFY(isVisibleFlag(l));
            // Each canvas is no longer blank, so Start drew on both sides.
            QVERIFY(!isBlank(canvasImage(k)));
        }
        // Player 1 types first. His label turns red while player 2's keeps the other colour; the
        // colours swap once player 1 is marked.
        QVERIFY(f->side(1).answer->hasFocus());
        QCOMPARE(w().label("P1Text")->textColor(), QColor(255, 0, 0));
        QCOMPARE(w().label("P2Text")->textColor(), QColor(240, 213, 195));
        // Start, Print and Quit are all hidden once play begins.
        QVERIFY(!f->shown("StartButton") && !f->shown("PrintButton") && !f->shown("QuitButton"));
        // The menu prints nothing while a sum waits for its answer.
        f->app().Event_EnableMenuItems();
        QVERIFY(!f->app().menu().item("FilePrint")->isEnabled());
    }

    // A player's widest score, 2000, shows whole, as on the practice window.
    void widestScoreShowsWhole()
    {
        // QRect::right() is left + width - 1, so this pins the board's right edge whatever text it
        // holds. The width check then proves that "2000" fits in the board's own font.
        f->startMatch();
        for (int k = 1; k <= 2; ++k) {
            StaticText* board = f->side(k).score;
            board->setText("2000");
            QCOMPARE(board->geometry().right(), 642 + 51 - 1);
            QVERIFY(board->width() >= QFontMetrics(board->font()).horizontalAdvance("2000"));
        }
    }

    // Marks player 1's sum while player 2's stays open. It then checks that the two halves move on
    // independently and that printing waits until both sides are marked.
    void markingOneHalfLeavesTheOtherWaiting()
    {
        f->startMatch();
        activate();
        const int first = f->openSum(1);
        const QString expected = f->rightAnswer(1);
        // A right mark stores "correct.", the tick symbol and the typed answer for that sum. It
        // leaves Indicator empty, and the board shows 10 in blue.
        f->answerRight(1);
        QCOMPARE(Module1.RorW[first], QString("correct."));
        QCOMPARE(Module1.Tick[first], Module1.Tik);
        QCOMPARE(Module1.YA[first], expected);
        QCOMPARE(Module1.Indicator[first], QString());
        QCOMPARE(w().label("ScoreText1")->text(), QString("10"));
        QCOMPARE(w().label("ScoreText1")->textColor(), QColor(0, 0, 255));
        QCOMPARE(w().label("RorWStaticText1")->textColor(), QColor(255, 255, 0));
        // The marked side swaps OK for Continue and locks its answer field.
        QVERIFY(f->shown("ContinueButton1") && !f->shown("OKButton1") && !w().field("Answer1")->isEnabled());
        // Player 2 still has his sum: no printing or quitting yet, and it is his turn to type.
        QVERIFY(!f->shown("PrintButton") && !f->shown("QuitButton") && !f->shown("ContinueButton2"));
        QVERIFY(f->side(2).answer->hasFocus());
        QCOMPARE(w().label("P1Text")->textColor(), QColor(240, 213, 195));
        QCOMPARE(w().label("P2Text")->textColor(), QColor(255, 0, 0));

        // Player 1 goes on while player 2 thinks: the next sum of the run is his.
        const QImage before = canvasImage(2);
        // Player 1's Continue takes sum 3, the next unused number of the run, while his own
        // counter moves to 2. Player 2 keeps sum 2, and his canvas is left untouched.
        f->next(1);
        QCOMPARE(f->openSum(1), 3);
        QCOMPARE(w().label("EquationNumber1")->text(), QString("2"));
        QCOMPARE(f->openSum(2), 2);
        QCOMPARE(canvasImage(2), before);
        QVERIFY(f->shown("OKButton2") && w().field("Answer2")->isEnabled());

        // A blank answer is refused, so player 1's sum 3 stays open while player 2 is marked.
        f->answer(1, "");
        f->answerWrong(2);
        QCOMPARE(Module1.RorW[2], QString("wrong."));
        QCOMPARE(Module1.Tick[2], Module1.Cros);
        QCOMPARE(w().label("ScoreText2")->text(), QString("0"));
        QCOMPARE(w().label("ScoreText2")->textColor(), QColor(255, 0, 0));
        // A wrong mark shows the right answer in the message label.
        QVERIFY(w().label("RorWStaticText2")->text().contains(Module1.Ans1[2]));
        QVERIFY(!f->shown("PrintButton"));  // player 1 still waits
        f->answerWrong(1);
        // Print and Quit appear only once both sides have a marked sum, together with both
        // Continue buttons.
        QVERIFY(f->shown("PrintButton") && f->shown("QuitButton"));
        QVERIFY(f->shown("ContinueButton1") && f->shown("ContinueButton2"));
        // The player record keeps Score as the count of right answers and Score1 as the
        // percentage: 1 right of 2 turns gives 50.0. Module1's own score fields stay at zero.
        QCOMPARE(w().player(1).Score, 1);
        QCOMPARE(w().player(1).Score1, 50.0);
        QCOMPARE(Module1.Score + Module1.SBoard + Module1.HelpMarks, 0);
        QCOMPARE(Module1.score1, 0.0);
        f->app().Event_EnableMenuItems();
        QVERIFY(f->app().menu().item("FilePrint")->isEnabled());
    }

    // Spaces alone count as no answer. The side shows a dark red prompt, keeps the spaces in the
    // field and keeps OK. Nothing is marked or scored.
    void emptyAnswerIsRefusedInTheOwnHalf()
    {
        f->startMatch();
        f->answer(2, "   ");
        QCOMPARE(w().label("RorWStaticText2")->text(), QString("No answer? Please key in your answer."));
        QCOMPARE(w().label("RorWStaticText2")->textColor(), QColor(150, 0, 0));
        QCOMPARE(w().field("Answer2")->text(), QString("   "));
        QVERIFY(f->shown("OKButton2") && w().field("Answer2")->isEnabled());
        QCOMPARE(Module1.RorW[2], QString());
        QCOMPARE(w().label("ScoreText2")->text(), QString());
    }

    // The typed answer is compared without blanks and without a lone leading "+".
    void answerForms_data()
    {
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("shown");
        // kept is what both YA and the field hold after marking, and shown is what Ans1 becomes.
        // For example, "+7" against "7" is right and kept as typed. " - 7 " against "-7" is right,
        // kept as "-7", and the expected answer is rewritten "- 7". "07" is wrong because the
        // leading zero counts.
        QTest::newRow("plus seven") << "7" << "+7" << true << "+7" << "7";
        QTest::newRow("two pluses") << "7" << "++7" << false << "++7" << "7";
        QTest::newRow("plus minus") << "-7" << "+-7" << false << "+-7" << "- 7";
        QTest::newRow("plus alone") << "7" << "+" << false << "+" << "7";
        QTest::newRow("blanks") << "-7" << " - 7 " << true << "-7" << "- 7";
        QTest::newRow("leading zero") << "7" << "07" << false << "07" << "7";
    }
    void answerForms()
    {
        QFETCH(QString, expected);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        QFETCH(QString, kept);
        QFETCH(QString, shown);
        f->startMatch();
        // Overwrites sum 1's expected answer, so each row decides what the typed text is compared
        // with.
        Module1.Ans1[1] = expected;
        f->answer(1, typed);
        QCOMPARE(Module1.RorW[1], QString(right ? "correct." : "wrong."));
        QCOMPARE(Module1.YA[1], kept);
        QCOMPARE(w().field("Answer1")->text(), kept);
        QCOMPARE(Module1.Ans1[1], shown);
    }

    void scoreboardFollowsThePercentage_data()
    {
        QTest::addColumn<QString>("marks");  // r right, w wrong, one a turn
        QTest::addColumn<QString>("board");
        QTest::addColumn<double>("percentage");
        QTest::addColumn<QColor>("colour");
        const QColor blue(0, 0, 255), red(255, 0, 0);
        // The board adds 10 per right answer, and the percentage keeps one decimal. Traced through
        // the rows: rw gives 1/2 = 50.0 and still shows blue; rww gives 1/3 = 33.3 in red; rrw
        // gives 2/3 = 66.7 in blue with a board of 20.
        QTest::newRow("r") << "r" << "10" << 100.0 << blue;
        QTest::newRow("w") << "w" << "0" << 0.0 << red;
        QTest::newRow("rw") << "rw" << "10" << 50.0 << blue;
        QTest::newRow("rww") << "rww" << "10" << 33.3 << red;
        QTest::newRow("rrw") << "rrw" << "20" << 66.7 << blue;
    }
    void scoreboardFollowsThePercentage()
    {
        QFETCH(QString, marks);
        QFETCH(QString, board);
        QFETCH(double, percentage);
        QFETCH(QColor, colour);
        f->startMatch();
        for (int t = 0; t < marks.size(); ++t) {
            // Continue is pressed only between marks, because startMatch leaves player 2's first
            // sum already open.
            if (t > 0)
                f->next(2);
            marks[t] == u'r' ? f->answerRight(2) : f->answerWrong(2);
        }
        // Sn counts the turns player 2 took, one per mark.
        QCOMPARE(w().player(2).Sn, int(marks.size()));
        QCOMPARE(w().player(2).Score1, percentage);
        QCOMPARE(w().player(2).SBoard, board.toInt());
        QCOMPARE(w().label("ScoreText2")->text(), board);
        QCOMPARE(w().label("ScoreText2")->textColor(), colour);
    }

    void answerFieldsTakeOnlyAnswerKeys()
    {
        f->startMatch();
        activate();
        TextField* answer = w().field("Answer1");
        // The filter drops letters and the dot and keeps digits, "+", "-" and the space, leaving
        // "12+ -3".
        QTest::keyClicks(answer, "1a2.+ -3x");
        QCOMPARE(answer->text(), QString("12+ -3"));
        // Cursor trace from 6: two Lefts bring it to 4. Delete removes "-", and Backspace removes
        // the space, leaving "12+3" with the cursor at 3. Right moves it to 4.
        QTest::keyClick(answer, Qt::Key_Left);
        QTest::keyClick(answer, Qt::Key_Left);
        QTest::keyClick(answer, Qt::Key_Delete);
        QTest::keyClick(answer, Qt::Key_Backspace);
        QTest::keyClick(answer, Qt::Key_Right);
        QCOMPARE(answer->text(), QString("12+3"));
        QCOMPARE(answer->cursorPosition(), 4);
        answer->setCursorPosition(1);
        // Each of these keys is swallowed: the cursor stays at 1, focus stays in the field, and
        // Return marks nothing.
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab, Qt::Key_Up, Qt::Key_Down})
            QTest::keyClick(answer, key);
        QCOMPARE(answer->cursorPosition(), 1);
        QVERIFY(answer->hasFocus());
        QVERIFY(f->shown("OKButton1"));  // Return marks nothing
        QCOMPARE(Module1.RorW[1], QString());
    }

    // On either side, Tab and Shift+Tab leave the focus in the answer field, so the next
    // digit, sent to the window as a keyboard would send it, lands in that field.
    void tabKeepsEachAnswerField()
    {
        f->startMatch();
        activate();
        for (int k = 1; k <= 2; ++k) {
            TextField* answer = f->side(k).answer;
            answer->setFocus();
            QVERIFY(answer->hasFocus());
            // Tab and Backtab go to the window as a keyboard would send them. If either moved
            // focus, the two digits would not both land in this field as "12".
            QTest::keyClick(w().windowHandle(), Qt::Key_Tab);
            QTest::keyClick(w().windowHandle(), '1');
            QTest::keyClick(w().windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
            QTest::keyClick(w().windowHandle(), '2');
            QVERIFY2(answer->hasFocus(), qPrintable(QString::number(k)));
            QCOMPARE(answer->text(), QString("12"));
        }
    }

    // The codes both windows' answer filters see: the keypad's Enter is code 3, not
    // Return, so it is swallowed in the practice window too.
    void keyCodesOfTheAnswerFilters_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("practiceSwallows");
        QTest::newRow("Return") << int(Qt::Key_Return) << 13 << false;
        QTest::newRow("Enter") << int(Qt::Key_Enter) << 3 << true;
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << 8 << false;
        QTest::newRow("left") << int(Qt::Key_Left) << 28 << false;
        QTest::newRow("up") << int(Qt::Key_Up) << 30 << true;
        QTest::newRow("delete") << int(Qt::Key_Delete) << 127 << false;
    }
    void keyCodesOfTheAnswerFilters()
    {
        QFETCH(int, key);
        QFETCH(int, code);
        QFETCH(bool, practiceSwallows);
        // CharacterCode turns the Qt key event into the code the filters receive.
        const QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCOMPARE(CharacterCode(&press), code);
        // The practice filter takes the code as a one-character string. The match filter takes it
        // as an int and swallows everything the practice filter swallows, plus Return's 13.
        QCOMPARE(f->practice().Answer1_KeyDown(QString(QChar(code))), practiceSwallows);
        QCOMPARE(f->handOver().Answer1_KeyDown(code), practiceSwallows || code == 13);
    }

    // However the two players take their turns, the run stops at sum 200, every sum
    // belongs to one turn, and a Continue at the limit only says so.
    void theRunEndsAtTwoHundredSums_data()
    {
        QTest::addColumn<QString>("order");  // who asks next, repeated
        QTest::newRow("alternating") << "12";
        QTest::newRow("player 1 hurries") << "112";
        QTest::newRow("player 2 hurries") << "1222";
    }
    void theRunEndsAtTwoHundredSums()
    {
        QFETCH(QString, order);
        f->startMatch(3);
        // Player k is taken cyclically from the order string. Any open sum he has is marked right,
        // then he presses Continue, until N reaches 200.
        for (int t = 0; Module1.N < 200; ++t) {
            const int k = order[t % order.size()].digitValue();
            if (isVisibleFlag(f->side(k).ok))
                f->answerRight(k);
            f->next(k);
        }
        // No Continue during the run beeps.
        QCOMPARE(f->beeps, 0);
        const Window2::Player& p1 = w().player(1);
        const Window2::Player& p2 = w().player(2);
        // The turns add up to 200. Sets of the sum numbers and of their question texts must each
        // reach 200, so no sum was dealt twice and no text repeats.
        QCOMPARE(p1.Sn + p2.Sn, 200);
        QSet<int> sums;
        QSet<QString> texts;
        for (const Window2::Player* p : {&p1, &p2})
            for (int t = 1; t <= p->Sn; ++t) {
                sums.insert(p->PN[t]);
                texts.insert(Module1.Q[p->PN[t]]);
            }
        QCOMPARE(sums.size(), 200);
        QCOMPARE(texts.size(), 200);

        // Marks whatever is still open, so every side is idle before the Continue presses at the
        // limit.
        for (int k : {1, 2})
            if (isVisibleFlag(f->side(k).ok))
                f->answerRight(k);
        // Each side presses Continue twice at the limit, with Continue shown by hand first. Que
        // becomes k, while N, the turn count and the canvas stay as they were. Continue hides, and
        // the message names the other player, 3 - k. Each press beeps once, four beeps in all.
        for (int k : {2, 1, 1, 2}) {
            const int turns = w().player(k).Sn;
            const QImage canvas = canvasImage(k);
            f->side(k).cont->show();
            f->next(k);
            QCOMPARE(Module1.Que, k);
            QCOMPARE(Module1.N, 200);
            QCOMPARE(w().player(k).Sn, turns);
            QCOMPARE(canvasImage(k), canvas);
            QVERIFY(!isVisibleFlag(f->side(k).cont));
            QCOMPARE(f->side(k).message->text(),
                     QString("Maximum number of sums reached. Please print reports if Player %1 is ready.")
                         .arg(3 - k));
        }
        QCOMPARE(f->beeps, 4);
    }
};

TAVRENIX_TEST_MAIN(MatchPlayTest)
#include "test_match_play.moc"
