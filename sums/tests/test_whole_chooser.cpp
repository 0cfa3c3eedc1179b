/*
 * Tests GetSums915, the chooser that picks a whole-number generator for sum N from the type in
 * Module1.Level and the Easy flag. Each test installs a random source through RandomScope.
 * FixedChoice forces only the chooser's first draw, EngineRandom gives reproducible runs, and
 * ScriptedRandom replays exact draws, throwing on an unexpected one. Its empty() shows that every
 * queued draw was used. Results are read back from the shared Module1 entries Q1, Ans1, w, NQ and
 * Flag, which init resets before every test function.
 */
#include "expr_eval.h"
#include "sums/module1.h"
#include "sums/random.h"
#include "sums/whole_number_sums.h"
#include "testing/test_main.h"
#include "whole_random_scope.h"
#include <QSet>

using namespace tav;
using test::RandomScope;

using Generator = void (*)();
// Registering the function-pointer type lets it be a QTest data column and be read back with
// QFETCH.
Q_DECLARE_METATYPE(Generator)

namespace {

// Answers the chooser's first draw with a fixed value, then draws from a seeded engine.
class FixedChoice : public RandomSource {
public:
    // choice_ answers only the first inRange call and takes nothing from the engine, so every
    // later draw matches a fresh EngineRandom with the same seed.
    FixedChoice(int choice, std::uint64_t seed) : choice_(choice), engine_(seed) {}
    double rnd() override { return engine_.rnd(); }
    int inRange(int lo, int hi) override
    {
        // firstLo doubles as the mark that the first draw is done, so this relies on that draw's
        // lower bound being nonzero; choiceTable checks that it is 1.
        if (firstLo != 0)
            return engine_.inRange(lo, hi);
        firstLo = lo;
        firstHi = hi;
        return choice_;
    }
    int firstLo = 0, firstHi = 0;  // bounds of the first draw

private:
    int choice_;
    EngineRandom engine_;
};

// Sets up sum n for the chooser: N is the index whose Q1, Ans1 and w the tests read afterwards,
// and QN[n] is given n before GetSums915 runs.
void makeSum(int n, bool easy)
{
    Module1.N = n;
    Module1.QN[n] = n;
    GetSums915(easy);
}

} // namespace

class TestWholeChooser : public QObject {
    Q_OBJECT
private slots:
    void init() { resetSharedState(); }

    // The chooser's draw picks the generator of its table, the twin at "Easy".
    void choiceTable_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("easy");
        QTest::addColumn<int>("draw");
        QTest::addColumn<int>("highest");
        QTest::addColumn<Generator>("expected");
        QTest::addColumn<int>("nq");
        // The order is Order01 to Order12, then Add, Subtract, Multiply, Divide; the easy table
        // keeps the same positions, so a draw maps to twins in both.
        const Generator average[16] = {
            L915Order01, L915Order02, L915Order03, L915Order04, L915Order05, L915Order06,
            L915Order07, L915Order08, L915Order09, L915Order10, L915Order11, L915Order12,
            L915Add, L915Subtract, L915Multiply, L915Divide};
        const Generator easy[16] = {
            L915Order01Ez, L915Order02Ez, L915Order03Ez, L915Order04Ez, L915Order05Ez,
            L915Order06Ez, L915Order07Ez, L915Order08Ez, L915Order09Ez, L915Order10Ez,
            L915Order11Ez, L915Order12Ez, L915AddEz, L915SubtractEz, L915MultiplyEz, L915DivideEz};
        for (bool ez : {false, true}) {
            const Generator* table = ez ? easy : average;
            // Type 1's coin maps to positions 12 and 13 (Add, Subtract), and type 2's to 14 and 15
            // (Multiply, Divide). Type 3 draws 1 to 16 and picks table[k - 1], so k = 13 picks
            // Add. The last column is the NQ each type must set: 12, 15 and 10.
            for (int coin = 1; coin <= 2; ++coin) {
                QTest::addRow("type 1 %s coin %d", ez ? "easy" : "average", coin)
                    << 1 << ez << coin << 2 << table[11 + coin] << 12;
                QTest::addRow("type 2 %s coin %d", ez ? "easy" : "average", coin)
                    << 2 << ez << coin << 2 << table[13 + coin] << 15;
            }
            for (int k = 1; k <= 16; ++k)
                QTest::addRow("type 3 %s k %d", ez ? "easy" : "average", k)
                    << 3 << ez << k << 16 << table[k - 1] << 10;
        }
    }
    void choiceTable()
    {
        QFETCH(int, level);
        QFETCH(bool, easy);
        QFETCH(int, draw);
        QFETCH(int, highest);
        QFETCH(Generator, expected);
        QFETCH(int, nq);
        // Each row gets its own seed, so the generators are compared on different draws.
        const std::uint64_t seed = 1000 + draw;

        Module1.Level = level;
        // Flag starts at 1 so the check below shows that the chooser clears it.
        Module1.Flag = 1;
        FixedChoice chooser(draw, seed);
        {
            // The inner scope ends before the replay, so the default source is back in place
            // before the second scope installs another.
            RandomScope scope(chooser);
            makeSum(1, easy);
        }
        QCOMPARE(chooser.firstLo, 1);
        QCOMPARE(chooser.firstHi, highest);
        QCOMPARE(Module1.NQ, nq);
        QCOMPARE(Module1.Flag, 0);
        const QString text = Module1.Q1[1], answer = Module1.Ans1[1];
        const int code = Module1.w;

        // The same draws fed to the expected generator give the same sum.
        EngineRandom same(seed);
        // This comparison holds only because FixedChoice spent no engine draw on the choice. Any
        // other draw by the chooser before the generator would shift the sequence and fail these
        // checks.
        RandomScope scope(same);
        expected();
        QCOMPARE(text, Module1.Q1[1]);
        QCOMPARE(answer, Module1.Ans1[1]);
        QCOMPARE(code, Module1.w);
    }

    // A whole run of 200 sums: no text twice, every answer right, codes of the type only.
    void fullRuns_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("easy");
        QTest::addColumn<QList<int>>("codes");
        const QList<int> misc = {201, 202, 203, 204, 205, 206, 207, 208, 209};
        for (bool ez : {false, true}) {
            QTest::addRow("type 1 %s", ez ? "easy" : "average") << 1 << ez << QList<int>{201, 202};
            QTest::addRow("type 2 %s", ez ? "easy" : "average") << 2 << ez << QList<int>{203, 204};
            QTest::addRow("type 3 %s", ez ? "easy" : "average") << 3 << ez << misc;
        }
    }
    void fullRuns()
    {
        QFETCH(int, level);
        QFETCH(bool, easy);
        QFETCH(QList<int>, codes);
        // Each seed runs with freshly reset state, so the duplicate check starts from an empty
        // run.
        for (std::uint64_t seed : {1u, 2u, 3u}) {
            resetSharedState();
            Module1.Level = level;
            EngineRandom source(seed);
            RandomScope scope(source);
            QSet<QString> texts;
            QSet<int> codesSeen;
            // n goes up to 200, the largest index the per-sum arrays accept.
            for (int n = 1; n <= 200; ++n) {
                makeSum(n, easy);
                QCOMPARE(Module1.Flag, 0);
                const QString text = Module1.Q1[n];
                // A text seen earlier in the run means a duplicate got through; the message prints
                // the text.
                QVERIFY2(!texts.contains(text), qPrintable(text));
                texts.insert(text);
                codesSeen.insert(Module1.w);
                const auto value = test::wholeValue(text);
                // test::wholeValue evaluates the text on its own; an empty result, or a value that
                // differs from Ans1, fails.
                QVERIFY2(value && QString::number(*value) == Module1.Ans1[n], qPrintable(text));
            }
            QCOMPARE(texts.size(), 200);
            // The sets must be equal, not just nested: within 200 sums each code of the type must
            // appear and no other code may. Type 3 draws from all 16 generators, so it covers 201
            // to 209.
            QCOMPARE(codesSeen, QSet<int>(codes.begin(), codes.end()));
        }
    }

    // A text met before (here an earlier sum's) is made again with a fresh choice of generator.
    void repeatedTextIsMadeAgain()
    {
        Module1.Level = 1;
        // Q1[1] stands for an earlier sum whose text the first attempt will repeat.
        Module1.Q1[1] = QString::fromUtf8("345 + 1208");
        ScriptedRandom script;
        // First attempt: the chooser's coin 1 picks L915Add at type 1. The next seven draws match
        // a workedSums row for L915Add and make 345 + 1208 again.
        script.range(1).range(1).range(345).range(4).range(1208).range(5).range(40000).range(1);
        // Second attempt: coin 2 picks L915Subtract, and its four draws give 7300 – 450 = 6850
        // with code 202.
        script.range(2).range(1).range(450).range(3).range(7300);
        {
            RandomScope scope(script);
            makeSum(2, false);
        }
        // An empty script shows that both attempts ran and that no further draw was made.
        QVERIFY(script.empty());
        QCOMPARE(Module1.Q1[2], QString::fromUtf8("7300 – 450"));
        QCOMPARE(Module1.Ans1[2], QString("6850"));
        QCOMPARE(Module1.w, 202);
        QCOMPARE(Module1.Flag, 0);
        // The earlier sum is left as it was.
        QCOMPARE(Module1.Q1[1], QString::fromUtf8("345 + 1208"));
    }

    // Uses the same draws as the first attempt above, but at n = 1 no earlier text matches, so the
    // sum is kept with no second choice and no leftover draws.
    void firstSumIsTakenAtOnce()
    {
        Module1.Level = 1;
        ScriptedRandom script;
        script.range(1).range(1).range(345).range(4).range(1208).range(5).range(40000).range(1);
        RandomScope scope(script);
        makeSum(1, false);
        QVERIFY(script.empty());
        QCOMPARE(Module1.Q1[1], QString::fromUtf8("345 + 1208"));
    }

    // Without a type of sums there is nothing to choose from; no sum is made and no loop runs.
    void noTypeMakesNoSum()
    {
        Module1.Level = 0;
        Module1.Flag = 1;
        // The script holds no draws, so any draw by the chooser would throw std::logic_error and
        // fail the test.
        ScriptedRandom script;
        RandomScope scope(script);
        makeSum(1, false);
        QCOMPARE(Module1.Q1[1], QString());
        QCOMPARE(Module1.w, 0);
        // Flag is cleared even though no sum is made.
        QCOMPARE(Module1.Flag, 0);
    }
};

TAVRENIX_TEST_APPLESS_MAIN(TestWholeChooser)
#include "test_whole_chooser.moc"
