// The choice among the integer generators, the repeat check and the texts it stores.
#include "expr_eval.h"
#include "sums/integer_draws.h"
#include "sums/integer_sums.h"
#include "sums/module1.h"
#include "sums/random.h"
#include "testing/test_main.h"
#include <QSet>
#include <deque>
#include <random>

using namespace tav;

namespace {

// Every Rnd is 0, so each generator writes its smallest numbers, negative, in its first form;
// the choices come from a queue, and a choice not queued fails the test.
class ZeroRandom : public RandomSource {
public:
    explicit ZeroRandom(std::deque<int> choices) : choices_(std::move(choices)) {}
    double rnd() override { return 0.0; }
    // Pops queued choices in order; an empty queue or a value outside [lo, hi] throws
    // std::logic_error, so a row must list exactly the InRange calls its path makes.
    int inRange(int lo, int hi) override
    {
        if (choices_.empty())
            throw std::logic_error("unexpected InRange");
        const int v = choices_.front();
        choices_.pop_front();
        if (v < lo || v > hi)
            throw std::logic_error("queued choice outside the range asked for");
        return v;
    }
    // Lets a test confirm that no queued choice went unused.
    bool done() const { return choices_.empty(); }

private:
    std::deque<int> choices_;
};

// What each generator writes from all-zero draws at sum 21 with a score of 60.
const char* const AddSubtractText = "-50 + (-35)";
const char* const EasyAddSubtractText = "-10 + (-30)";
const char* const EasyAddSubtract1Text = "-1 + 5";
const char* const EasyAddSubtract2Text = "-1 + 5 + 3";
const char* const MultiplyDivideText = "-8 x (-5)";
const char* const EasyMultiplyDivideText = "-8 x (-3)";
const char* const MiscellaneousText = "-8 + (-5) x (-2) - 2";
const char* const EasyMiscText = "-3 + (-2) x (-2)";  // with form 1 queued after the choice

// Every hyphen becomes an en dash; Q1 is expected to be Q in this form.
QString displayOf(QString raw) { return raw.replace('-', QChar(0x2013)); }

} // namespace

class TestIntegerChoice : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after each test function, so a source living on that function's stack is
    // never left installed and later calls fall back to the default engine.
    void cleanup() { setRandomSource(nullptr); }

    // level selects the type of sum, easy and forMatch go to GetIntegerSums, N is the sum number,
    // choices are the InRange answers queued in order, text the raw text expected and NQ the value
    // Module1.NQ must hold afterwards.
    void generatorByTypeLevelAndNumber_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("easy");
        QTest::addColumn<bool>("forMatch");
        QTest::addColumn<int>("N");
        QTest::addColumn<QList<int>>("choices");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("NQ");

        QTest::newRow("1 average") << 1 << false << false << 21 << QList<int>{} << AddSubtractText << 12;
        // At sum 10 the easy level-1 rows need no choice, while at 11 and 21 one is queued; the
        // same choice gives different generators for practice and match, r1 giving the one-step
        // text for practice and the two-step one for a match.
        QTest::newRow("1 easy sum 10") << 1 << true << false << 10 << QList<int>{} << EasyAddSubtract1Text << 12;
        QTest::newRow("1 easy match sum 10") << 1 << true << true << 10 << QList<int>{} << EasyAddSubtract1Text << 12;
        QTest::newRow("1 easy r1") << 1 << true << false << 11 << QList<int>{1} << EasyAddSubtract1Text << 12;
        QTest::newRow("1 easy r2") << 1 << true << false << 21 << QList<int>{2} << EasyAddSubtract2Text << 12;
        QTest::newRow("1 easy r3") << 1 << true << false << 21 << QList<int>{3} << EasyAddSubtractText << 12;
        QTest::newRow("1 easy match r1") << 1 << true << true << 11 << QList<int>{1} << EasyAddSubtract2Text << 12;
        QTest::newRow("1 easy match r2") << 1 << true << true << 21 << QList<int>{2} << EasyAddSubtractText << 12;
        QTest::newRow("1 easy match r3") << 1 << true << true << 21 << QList<int>{3} << EasyAddSubtractText << 12;
        QTest::newRow("2 average") << 2 << false << false << 21 << QList<int>{} << MultiplyDivideText << 15;
        QTest::newRow("2 easy") << 2 << true << true << 21 << QList<int>{} << EasyMultiplyDivideText << 15;
        // The first queued 1 picks the easy miscellaneous generator and the second its form; the
        // easy rows 4 to 6 likewise queue form 1 after their choice.
        QTest::newRow("3 average r1") << 3 << false << false << 21 << QList<int>{1, 1} << EasyMiscText << 10;
        QTest::newRow("3 average r2") << 3 << false << false << 21 << QList<int>{2} << AddSubtractText << 10;
        QTest::newRow("3 average r3") << 3 << false << true << 21 << QList<int>{3} << MultiplyDivideText << 10;
        for (int r : {4, 5, 6})
            QTest::addRow("3 average r%d", r) << 3 << false << false << 21 << QList<int>{r} << MiscellaneousText << 10;
        QTest::newRow("3 easy r1") << 3 << true << false << 21 << QList<int>{1} << EasyAddSubtractText << 10;
        QTest::newRow("3 easy r2") << 3 << true << false << 21 << QList<int>{2} << EasyAddSubtract1Text << 10;
        QTest::newRow("3 easy r3") << 3 << true << true << 21 << QList<int>{3} << EasyMultiplyDivideText << 10;
        for (int r : {4, 5, 6})
            QTest::addRow("3 easy r%d", r) << 3 << true << false << 21 << QList<int>{r, 1} << EasyMiscText << 10;
    }
    // Each row starts from reset state with a score of 60 and all-zero draws, then checks the raw
    // text, its display form, the answer the independent evaluator gives for the expected text,
    // NQ, a zero Flag, and that every queued choice was consumed.
    void generatorByTypeLevelAndNumber()
    {
        QFETCH(int, level);
        QFETCH(bool, easy);
        QFETCH(bool, forMatch);
        QFETCH(int, N);
        QFETCH(QList<int>, choices);
        QFETCH(QString, text);
        QFETCH(int, NQ);
        resetSharedState();
        Module1.Level = level;
        Module1.N = N;
        Module1.QN[N] = N;
        Module1.score1 = 60;
        ZeroRandom source({choices.begin(), choices.end()});
        setRandomSource(&source);
        GetIntegerSums(forMatch, easy);
        QCOMPARE(Module1.Q[N], text);
        QCOMPARE(Module1.Q1[N], displayOf(text));
        QCOMPARE(Module1.Ans1[N], QString::number(*test::wholeValue(text)));
        QCOMPARE(Module1.NQ, NQ);
        QCOMPARE(Module1.Flag, 0);
        QVERIFY(source.done());
    }

    void displayAndAnswerTexts()
    {
        resetSharedState();
        Module1.Level = 1;
        Module1.N = 1;
        ScriptedRandom script;
        // Seven Rnd values and no InRange, as the level-1 average path asks no choice; the text -7
        // - (-12) evaluates to 5, which must appear both as A and as Ans1, with code 1.
        script.rnd(6.0 / 20).rnd(7.0 / 25).rnd(0.25).rnd(0.25).rnd(0.0).rnd(0.75).rnd(0.7);
        setRandomSource(&script);
        GetIntegerSums(false, false);
        QCOMPARE(Module1.Q[1], QString("-7 - (-12)"));
        QCOMPARE(Module1.Q1[1], QString("–7 – (–12)"));
        QCOMPARE(Module1.A, 5);
        QCOMPARE(Module1.Ans1[1], QString("5"));
        QCOMPARE(Module1.w, 1);
    }

    // A repeated index sum is replaced by a fresh choice, which here is another kind of sum,
    // and leaves no index texts behind.
    void repeatIsMadeAgainWithAFreshChoice()
    {
        resetSharedState();
        Module1.Level = 3;
        // Sum 1 already holds an index text; choice 4 with the draws after it makes that same text
        // for sum 2, so a fresh choice of 3 follows and its draws make a multiply sum.
        Module1.Q[1] = "5^3 - (-8) + 7^1";
        Module1.N = 2;
        ScriptedRandom script;
        script.range(4)  // Miscellaneous: the index sum of sum 1 again
            .rnd(0.0).rnd(5.0 / 8).rnd(0.75).rnd(0.75).rnd(0.6).rnd(0.25).rnd(0.2)
            .rnd(0.3).rnd(0.75).rnd(0.75).rnd(0.0).rnd(0.1)
            .range(3)  // Multiply_Divide
            .rnd(0.0).rnd(6.0 / 11).rnd(0.25).rnd(0.0).rnd(0.25);
        setRandomSource(&script);
        GetIntegerSums(false, false);
        QCOMPARE(Module1.Q[2], QString("-7 x (-3)"));
        QCOMPARE(Module1.Ans1[2], QString("21"));
        QCOMPARE(Module1.w, 3);
        QCOMPARE(Module1.QPow1[2], QString());
        QCOMPARE(Module1.QPow2[2], QString());
        QCOMPARE(Module1.Flag, 0);
        // Nothing left over shows that both the repeated attempt and the retry used exactly the
        // listed draws.
        QCOMPARE(script.left(), std::size_t(0));
    }

    void refusesWhatItCannotMake()
    {
        resetSharedState();
        Module1.N = 1;
        // With Level as resetSharedState leaves it the call throws std::logic_error; at sum 201 it
        // throws std::out_of_range, the kind PerSumArray throws past 200.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, GetIntegerSums(false, false));
        Module1.Level = 2;
        Module1.N = 201;
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, GetIntegerSums(false, false));
    }

    // Whole runs of 200 sums for every type, level and asker, over many seeds and scores:
    // each run ends, never repeats a text, and stores consistent texts for every sum.
    void fullRunsNeverRepeat_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("easy");
        QTest::addColumn<int>("asker");  // 0 practice, 1 match, 2 both in turn
        // Three levels, two difficulties and three askers give 18 rows.
        for (int level = 1; level <= 3; ++level)
            for (bool easy : {false, true})
                for (int asker = 0; asker < 3; ++asker)
                    QTest::addRow("type %d %s %s", level, easy ? "easy" : "average",
                                  asker == 0 ? "practice" : asker == 1 ? "match" : "both")
                        << level << easy << asker;
    }
    void fullRunsNeverRepeat()
    {
        QFETCH(int, level);
        QFETCH(bool, easy);
        QFETCH(int, asker);
        // Level 1 allows only codes 1 and 2, level 2 only 3 and 4; level 3 uses a mixed set, the
        // easy one lacking 55 and the codes of the longer forms.
        const QMap<int, QSet<int>> codes{{1, {1, 2}}, {2, {3, 4}}};
        const QSet<int> easyMixed{1, 3, 4, 8, 41, 42, 43, 44};
        const QSet<int> averageMixed{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 41, 42, 43, 44, 55};
        const QSet<int> allowed = level < 3 ? codes[level] : easy ? easyMixed : averageMixed;
        QSet<int> rungs;
        // 40 seeds per row; the engine seed mixes seed, level, easy and asker, so seed 1, level 2,
        // easy, asker 1 gives 7919 + 62 + 7 + 1 = 7989.
        for (int seed = 0; seed < 40; ++seed) {
            resetSharedState();
            Module1.Level = level;
            EngineRandom engine(seed * 7919 + level * 31 + easy * 7 + asker);
            setRandomSource(&engine);
            std::mt19937 scores(seed);
            QSet<QString> texts;
            for (int n = 1; n <= 200; ++n) {
                Module1.N = n;
                Module1.QN[n] = n;
                // Scores low, high, or changing from sum to sum.
                Module1.score1 = seed % 3 == 0 ? 0.0 : seed % 3 == 1 ? 100.0 : (scores() % 1001) / 10.0;
                // Collected over every seed and sum; the end of the test expects five distinct
                // rungs.
                rungs.insert(integer::DifficultyRung(n, Module1.score1));
                // With asker 2, even sum numbers are asked for a match and odd ones for practice.
                const bool forMatch = asker == 1 || (asker == 2 && n % 2 == 0);
                GetIntegerSums(forMatch, easy);
                const QString q = Module1.Q[n];
                // The set is per seed, so only a repeat within one run of 200 sums fails.
                QVERIFY2(!texts.contains(q), qPrintable("repeated " + q));
                texts.insert(q);
                QCOMPARE(Module1.Flag, 0);
                QCOMPARE(Module1.Q1[n], displayOf(q));
                QCOMPARE(Module1.Ans1[n], QString::number(Module1.A));
                QCOMPARE(test::wholeValue(q), std::optional<long long>(Module1.A));
                QVERIFY2(allowed.contains(Module1.w), qPrintable(QString::number(Module1.w)));
                // QPow1 is filled exactly when the code is 55.
                QCOMPARE(Module1.QPow1[n].isEmpty(), Module1.w != 55);
            }
        }
        QCOMPARE(rungs.size(), 5);
        setRandomSource(nullptr);
    }
};

TAVRENIX_TEST_APPLESS_MAIN(TestIntegerChoice)
#include "test_integer_choice.moc"
