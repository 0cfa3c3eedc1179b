// Percentage, score colour, number and clock texts, type labels, awards and bombs.
#include "practice/awards.h"
#include "practice/clock_text.h"
#include "common/number_text.h"
#include "common/score_rules.h"
#include "testing/test_main.h"

using namespace tav;

class ScoreRulesTest : public QObject {
    Q_OBJECT
private slots:
    void percentage_data()
    {
        // In every row the percentage is marks times 10 over sums: 20 over 3 gives 66.67, shown as
        // 66.7, and 9 over 1 gives 90.
        QTest::addColumn<int>("marks");
        QTest::addColumn<int>("sums");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        const QColor blue(0, 0, 255), red(255, 0, 0);
        QTest::newRow("all right") << 30 << 3 << "100" << blue;
        QTest::newRow("two of three") << 20 << 3 << "66.7" << blue;
        QTest::newRow("one of three") << 10 << 3 << "33.3" << red;
        // Blue from exactly 50 up, red below it.
        QTest::newRow("exactly half is blue") << 10 << 2 << "50" << blue;
        QTest::newRow("just below half") << 49 << 10 << "49" << red;
        QTest::newRow("help mark") << 9 << 1 << "90" << blue;
        QTest::newRow("one decimal") << 29 << 7 << "41.4" << red;
        QTest::newRow("none right") << 0 << 4 << "0" << red;
        QTest::newRow("200 sums") << 1999 << 200 << "100" << blue;  // 99.95 rounds up
        // With no sums the expected result is 0 and red, not a division by zero.
        QTest::newRow("no sums") << 0 << 0 << "0" << red;
    }
    void percentage()
    {
        QFETCH(int, marks);
        QFETCH(int, sums);
        const double p = RunningPercentage(marks, sums);
        QTEST(DoubleText(p), "text");
        QTEST(ScoreColour(p), "colour");
    }

    void doubleTextHasNoNoise()
    {
        // The raw sums carry binary rounding error; the text must show the intended value, and
        // minus zero must print without a sign.
        QCOMPARE(DoubleText(70.3 - 60), QString("10.3"));  // 10.299999999999997
        QCOMPARE(DoubleText(0.1 + 0.2), QString("0.3"));
        QCOMPARE(DoubleText(12.5), QString("12.5"));
        QCOMPARE(DoubleText(-0.0), QString("0"));
        QCOMPARE(DoubleText(453.0 / 6 * 10 / 10), QString("75.5"));
        QCOMPARE(DoubleText(123456.7), QString("123456.7"));
    }

    void clock()
    {
        // Minutes are never wrapped into hours, so 4530 seconds shows as 75:30; seconds always
        // take two digits.
        QCOMPARE(ClockText(0), QString("0:00"));
        QCOMPARE(ClockText(5), QString("0:05"));
        QCOMPARE(ClockText(60), QString("1:00"));
        QCOMPARE(ClockText(727), QString("12:07"));
        QCOMPARE(ClockText(75 * 60 + 30), QString("75:30"));
        // WholeSeconds divides by 60 and truncates, 3659 giving 60; SecondsSince subtracts a start
        // already in whole seconds: 3900 gives 65, minus 60 is 5.
        QCOMPARE(WholeSeconds(3600 + 59), 60);
        QCOMPARE(SecondsSince(60, 3600 + 59), 0);
        QCOMPARE(SecondsSince(60, 3600 + 5 * 60), 5);
    }

    void typeLabels()
    {
        QCOMPARE(TypeName(2), QString("Multiplication and Division"));
        // TypeLabel appends the level in brackets, (Easy) when the flag is true and (Average) when
        // it is false.
        QCOMPARE(TypeLabel(1, false), QString("Addition and Subtraction (Average)"));
        QCOMPARE(TypeLabel(3, true), QString("Miscellaneous (Easy)"));
    }

    void init() { resetSharedState(); }

    // Type 1 (base 12): awards at 12 and 24 right answers, then every 20, then every 27.
    void awardsComeAtTheirSpacing()
    {
        // With NQ at 12 the loop runs 24 + 60 + 54 = 138 right answers, ending on the seventh
        // award: stars at 12 and 24, medals at 44, 64 and 84, cups at 111 and 138.
        Module1.NQ = 12;
        QList<int> awardAt;
        QList<WellChange> changes;
        for (int right = 1; right <= 24 + 3 * 20 + 2 * 27; ++right) {
            const WellChange c = CountRightAnswer(Module1);
            if (c.picture != WellPicture::None) {
                awardAt << right;
                changes << c;
            }
        }
        QCOMPARE(awardAt, (QList<int>{12, 24, 44, 64, 84, 111, 138}));
        const QList<WellPicture> pictures{WellPicture::Star, WellPicture::Star, WellPicture::Medal,
                                          WellPicture::Medal, WellPicture::Medal, WellPicture::Cup,
                                          WellPicture::Cup};
        for (int i = 0; i < changes.size(); ++i) {
            QCOMPARE(changes[i].picture, pictures[i]);
            QCOMPARE(changes[i].well, std::min(i + 1, 6));  // the seventh award refills well 6
        }
        // Seven awards are given, but the count stops at 6, one per well.
        QCOMPARE(Module1.NAwards, 6);
    }

    void wrongAnswersDoNotBreakTheAwardCount()
    {
        // With NQ at 10, nine right answers then five wrong ones bring no bomb, and the tenth
        // right answer still brings the first star, so wrong answers neither reset nor delay the
        // count of right ones.
        Module1.NQ = 10;
        for (int i = 0; i < 9; ++i)
            CountRightAnswer(Module1);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(CountWrongAnswer(Module1).picture, WellPicture::None);
        const WellChange c = CountRightAnswer(Module1);
        QCOMPARE(c.well, 1);
        QCOMPARE(c.picture, WellPicture::Star);
        QCOMPARE(Module1.Wrong, 5);
    }

    void bombsFillFromTheLeftWithoutAwards()
    {
        // With NQ at 15, bombs come at 15 and 30 wrong answers, then every 23 three times and
        // every 30 twice, 159 in all; the seventh lands on well 6 again and NBombs stays 6.
        Module1.NQ = 15;
        QList<int> wells;
        for (int wrong = 1; wrong <= 2 * 15 + 3 * 23 + 2 * 30; ++wrong) {
            const WellChange c = CountWrongAnswer(Module1);
            if (c.picture != WellPicture::None) {
                QCOMPARE(c.picture, WellPicture::Bomb);
                wells << c.well;
            }
        }
        QCOMPARE(wells, (QList<int>{1, 2, 3, 4, 5, 6, 6}));
        QCOMPARE(Module1.NBombs, 6);
    }

    void bombReplacesTheNewestAwardAndAnAwardTakesBackABomb()
    {
        // Two stars fill wells 1 and 2; twelve wrong answers then drop a bomb on well 2, leaving
        // one award and one bomb, and the twelfth right answer after that puts a star back on well
        // 2 and removes the bomb.
        Module1.NQ = 12;
        for (int i = 0; i < 24; ++i)
            CountRightAnswer(Module1);
        QCOMPARE(Module1.NAwards, 2);
        WellChange c;
        for (int i = 0; i < 12; ++i)
            c = CountWrongAnswer(Module1);
        QCOMPARE(c.well, 2);
        QCOMPARE(c.picture, WellPicture::Bomb);
        QCOMPARE(Module1.NAwards, 1);
        QCOMPARE(Module1.NBombs, 1);
        for (int i = 0; i < 11; ++i)
            CountRightAnswer(Module1);
        c = CountRightAnswer(Module1);
        QCOMPARE(c.well, 2);
        QCOMPARE(c.picture, WellPicture::Star);
        QCOMPARE(Module1.NBombs, 0);
    }

    // With base 12, Score2 at 15 when a bomb drops the awards below 2: the next award
    // waits for the next whole multiple of 12, at 24.
    void shrunkSpacingWaitsForTheNextMultiple()
    {
        Module1.NQ = 12;
        Module1.NAwards = 2;
        for (int i = 0; i < 15; ++i)
            QCOMPARE(CountRightAnswer(Module1).picture, WellPicture::None);
        for (int i = 0; i < 12; ++i)
            CountWrongAnswer(Module1);
        QCOMPARE(Module1.NAwards, 1);
        int more = 0;
        while (CountRightAnswer(Module1).picture == WellPicture::None)
            ++more;
        // Starting from 2 awards, 15 right answers bring none; the bomb lowers the awards to 1,
        // and the next award comes at 24, 8 plain answers later, not at 15 + 12 = 27.
        QCOMPARE(15 + more + 1, 24);
    }
};

TAVRENIX_TEST_MAIN(ScoreRulesTest)
#include "test_score_rules.moc"
