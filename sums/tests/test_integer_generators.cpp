// Every integer generator on every rung, over many draws: the text obeys its answer,
// divisions are exact, brackets and spacing follow the sum-text rules, each number stays
// in its range (and reaches both ends), and the kind-of-sum code matches the form.
#include "integer_sum_check.h"
#include "sums/integer_draws.h"
#include "sums/integer_sums.h"
#include "sums/module1.h"
#include "sums/random.h"
#include "testing/test_main.h"

using namespace tav;
using namespace tav::test;

namespace {

// A named number of a sum and the inclusive span of values it must fill; role is the letter used
// to look it up in Observed::roles.
struct Range {
    char role;
    int lo, hi;
};

// One generator at one rung, with what DrawsPerCase sums from it must show.
struct Case {
    const char* name;
    void (*make)();
    // Returns the generator's form table, handed to checkIntegerSum to read each text against.
    const QList<Form>& (*forms)();
    // N and score together pick the rung, as in Rung.
    int N;
    double score;
    QList<Range> ranges;   // exactly these roles appear, each over its whole range
    QList<int> formsSeen;  // exactly these forms appear
};

// Sum number and running percentage that select each rung of the common ladder.
struct RungChoice {
    int N;
    double score;
};
// Slot 0 is empty so that rung r sits at Rung[r]. Each pair is one that the ladderRungs rows also
// place on that rung, such as 31 at 80.1 on rung 1 and 20 at 70 on rung 5.
constexpr RungChoice Rung[6] = {{0, 0}, {31, 80.1}, {30, 90}, {11, 90}, {21, 60}, {20, 70}};

// The form numbers 0 to n - 1: upTo(5) gives 0 to 4, and an n of 0 or less gives an empty list.
QList<int> upTo(int n)
{
    QList<int> all;
    for (int i = 0; i < n; ++i)
        all << i;
    return all;
}

QList<Case> cases()
{
    QList<Case> c;
    // Add and subtract: first, second, third number.
    const Range asE[6] = {{}, {'e', 150, 400}, {'e', 80, 200}, {'e', 50, 100}, {'e', 50, 100}, {'e', 1, 21}};
    const Range asF[6] = {{}, {'f', 100, 250}, {'f', 50, 180}, {'f', 35, 70}, {'f', 35, 70}, {'f', 5, 30}};
    const Range easyE[6] = {{}, {'e', 100, 150}, {'e', 80, 100}, {'e', 30, 50}, {'e', 10, 30}, {'e', 1, 21}};
    const Range easyF[6] = {{}, {'f', 80, 130}, {'f', 50, 80}, {'f', 35, 60}, {'f', 30, 55}, {'f', 5, 30}};
    // Both add generators on all five rungs. Add_Subtract must show forms 0 and 1 and draw g over
    // 3 to 53 on every rung; the easy one has a single form and no g.
    for (int r = 1; r <= 5; ++r) {
        c << Case{"Add_Subtract", Add_Subtract, addSubtractForms, Rung[r].N, Rung[r].score,
                  {asE[r], asF[r], {'g', 3, 53}}, {0, 1}};
        c << Case{"EasyAdd_Subtract", EasyAdd_Subtract, easyAddSubtractForms, Rung[r].N, Rung[r].score,
                  {easyE[r], easyF[r]}, {0}};
    }
    // The easiest sums: their own two rungs.
    for (RungChoice early : {RungChoice{5, 100}, RungChoice{40, 49.9}}) {
        c << Case{"EasyAdd_Subtract1", EasyAdd_Subtract1, easyAddSubtract1Forms, early.N, early.score,
                  {{'e', 1, 12}, {'f', 3, 18}}, {0}};
        c << Case{"EasyAdd_Subtract2", EasyAdd_Subtract2, easyAddSubtract2Forms, early.N, early.score,
                  {{'e', 1, 12}, {'f', 3, 18}, {'g', 3, 23}}, {0}};
    }
    // At sum 6 and score 50 the easiest sums take the same e and f spans as rung 5 of the other
    // adds, while g keeps 3 to 23.
    c << Case{"EasyAdd_Subtract1", EasyAdd_Subtract1, easyAddSubtract1Forms, 6, 50, {{'e', 1, 21}, {'f', 5, 30}}, {0}};
    c << Case{"EasyAdd_Subtract2", EasyAdd_Subtract2, easyAddSubtract2Forms, 6, 50,
              {{'e', 1, 21}, {'f', 5, 30}, {'g', 3, 23}}, {0}};

    // Multiply and divide: factors a, b, c; quotient q, divisor d, multiplier j.
    const Range mdA[6] = {{}, {'a', 20, 50}, {'a', 15, 35}, {'a', 8, 20}, {'a', 8, 20}, {'a', 1, 12}};
    const Range mdB[6] = {{}, {'b', 5, 15}, {'b', 5, 15}, {'b', 5, 12}, {'b', 5, 12}, {'b', 3, 10}};
    const Range mdQ[6] = {{}, {'q', 20, 50}, {'q', 15, 35}, {'q', 8, 23}, {'q', 8, 23}, {'q', 3, 15}};
    const Range mdD[6] = {{}, {'d', 5, 15}, {'d', 5, 15}, {'d', 5, 12}, {'d', 5, 12}, {'d', 2, 10}};
    const Range emA[6] = {{}, {'a', 20, 50}, {'a', 15, 35}, {'a', 8, 20}, {'a', 8, 20}, {'a', 1, 12}};
    const Range emB[6] = {{}, {'b', 3, 13}, {'b', 3, 13}, {'b', 3, 12}, {'b', 3, 10}, {'b', 2, 10}};
    for (int r = 1; r <= 5; ++r) {
        // Quotients of 15 and more in size never take the multiplier.
        QList<Range> ranges{mdA[r], mdB[r], {'c', 2, 12}, mdQ[r], mdD[r]};
        QList<int> forms{0, 1, 2, 4};
        // From rung 3 the quotient span starts at 8, below 15, so form 3 and its multiplier j must
        // appear; on rungs 1 and 2 they must not.
        if (r >= 3) {
            ranges << Range{'j', 2, 7};
            forms << 3;
        }
        c << Case{"Multiply_Divide", Multiply_Divide, multiplyDivideForms, Rung[r].N, Rung[r].score, ranges, forms};
        // The easy division reuses the a and b spans for its quotient and divisor.
        c << Case{"EasyMultiply_Divide", EasyMultiply_Divide, easyMultiplyDivideForms, Rung[r].N, Rung[r].score,
                  {emA[r], emB[r], {'q', emA[r].lo, emA[r].hi}, {'d', emB[r].lo, emB[r].hi}}, {0, 1}};
    }

    // Easy miscellaneous: a, b, c; m and j of the bracket form.
    const Range miA[6] = {{}, {'a', 8, 38}, {'a', 8, 28}, {'a', 5, 20}, {'a', 3, 15}, {'a', 3, 12}};
    const Range miB[6] = {{}, {'b', 3, 15}, {'b', 3, 15}, {'b', 2, 12}, {'b', 2, 12}, {'b', 2, 10}};
    for (int r = 1; r <= 5; ++r)
        c << Case{"EasyMisc", EasyMisc, easyMiscForms, Rung[r].N, Rung[r].score,
                  {miA[r], miB[r], {'c', 2, 12}, {'m', 2, 13}, {'j', 2, 9}}, upTo(5)};
    // Harder forms shut: before the sixth sum, or at a score of half or less.
    c << Case{"EasyMisc", EasyMisc, easyMiscForms, 5, 100, {miA[5], miB[5], {'c', 2, 12}}, upTo(3)};
    c << Case{"EasyMisc", EasyMisc, easyMiscForms, 40, 50, {miA[5], miB[5], {'c', 2, 12}}, upTo(3)};

    // Miscellaneous: see the roles of miscellaneousForms().
    const Range msE[6] = {{}, {'e', 20, 50}, {'e', 15, 35}, {'e', 8, 23}, {'e', 8, 23}, {'e', 3, 15}};
    const Range msF[6] = {{}, {'f', 5, 15}, {'f', 5, 15}, {'f', 5, 12}, {'f', 5, 12}, {'f', 2, 10}};
    // Roles that every Miscellaneous case must show; msOpen holds those that appear only when all
    // forms are open.
    const QList<Range> msCommon{{'g', 2, 12}, {'j', 2, 22}, {'i', 2, 12}, {'u', 2, 4}};
    const QList<Range> msOpen{{'t', 2, 5}, {'k', 2, 5}, {'v', 2, 9}, {'w', 2, 13}, {'x', 2, 13}};
    for (int r = 1; r <= 5; ++r)
        c << Case{"Miscellaneous", Miscellaneous, miscellaneousForms, Rung[r].N, Rung[r].score,
                  QList<Range>{msE[r], msF[r]} + msCommon + msOpen, upTo(13)};
    // Forms 6 to 10 are left out; the two cases below must show exactly these forms and none of
    // the msOpen roles.
    const QList<int> shutForms{0, 1, 2, 3, 4, 5, 11, 12};
    c << Case{"Miscellaneous", Miscellaneous, miscellaneousForms, 5, 100, QList<Range>{msE[5], msF[5]} + msCommon,
              shutForms};
    c << Case{"Miscellaneous", Miscellaneous, miscellaneousForms, 6, 50, QList<Range>{msE[5], msF[5]} + msCommon,
              shutForms};
    return c;
}

// Each case makes this many sums. Every value of every role, both ends included, must turn up
// within them.
constexpr int DrawsPerCase = 20000;

} // namespace

class TestIntegerGenerators : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { setRandomSource(nullptr); }

    void formsRangesAndAnswers_data()
    {
        QTest::addColumn<int>("index");
        // cases() builds a new list on each call, so it is taken once here.
        const QList<Case> all = cases();
        for (int i = 0; i < all.size(); ++i)
            QTest::addRow("%s N=%d score=%g", all[i].name, all[i].N, all[i].score) << i;
    }
    void formsRangesAndAnswers()
    {
        QFETCH(int, index);
        const Case c = cases()[index];
        resetSharedState();
        Module1.N = c.N;
        Module1.score1 = c.score;
        // The seed is fixed per row, so a failure repeats on every run, and each row draws a
        // different sequence.
        EngineRandom engine(1000 + index);
        setRandomSource(&engine);
        const QList<Form>& forms = c.forms();
        // Collects, across all sums of this case, the forms used and the values of each role.
        Observed seen;
        for (int i = 0; i < DrawsPerCase; ++i) {
            c.make();
            const QString text = Module1.Q[c.N];
            // An empty reason means the text, answer and code agree with the forms; otherwise the
            // reason is printed after the text.
            const QString why = checkIntegerSum(forms, text, Module1.A, Module1.w, seen);
            QVERIFY2(why.isEmpty(), qPrintable(text + ": " + why));
        }
        // Both lists are sorted because the set returns its values in no fixed order.
        QList<int> formsSeen = seen.forms.values();
        std::sort(formsSeen.begin(), formsSeen.end());
        QList<int> formsExpected = c.formsSeen;
        std::sort(formsExpected.begin(), formsExpected.end());
        QCOMPARE(formsSeen, formsExpected);
        // Equal counts, together with the loop below requiring each listed role to match, leave no
        // room for a role outside the list.
        QCOMPARE(seen.roles.size(), c.ranges.size());
        for (const Range& r : c.ranges) {
            // Equality with the full span means both ends were reached and no value fell outside.
            QSet<long long> expected;
            for (int v = r.lo; v <= r.hi; ++v)
                expected.insert(v);
            QVERIFY2(seen.roles.value(QChar(r.role)) == expected,
                     qPrintable(QStringLiteral("role %1 not exactly %2 to %3").arg(QChar(r.role)).arg(r.lo).arg(r.hi)));
        }
    }

    void indexSumsWriteBothIndexTexts()
    {
        resetSharedState();
        Module1.N = 12;
        Module1.score1 = 90;
        EngineRandom engine(7);
        setRandomSource(&engine);
        int indexSums = 0;
        for (int i = 0; i < 5000; ++i) {
            // Cleared before each sum, so empty slots after a sum that is not an index sum show
            // that this sum wrote nothing.
            Module1.QPow1[12] = Module1.QPow2[12] = QString();
            Miscellaneous();
            const QString p1 = Module1.QPow1[12], p2 = Module1.QPow2[12];
            // Code 55 marks the index sums; any other code must leave both index texts empty.
            if (Module1.w != 55) {
                QVERIFY(p1.isEmpty() && p2.isEmpty());
                continue;
            }
            ++indexSums;
            QVERIFY(p1 == "2" || p1 == "3");
            QVERIFY(p2 == "1" || p2 == "2" || p2 == "3");
            const QString text = Module1.Q[12];
            // The first index always appears in the text.
            QVERIFY(text.contains("^" + p1));
            // The one-index forms raise a bracket; the others show both indices in order.
            if (text.count('^') == 2)
                QVERIFY(text.indexOf("^" + p1) < text.lastIndexOf("^" + p2));
            else
                QVERIFY(text.contains(")^" + p1) || text.contains("]^" + p1));
        }
        // Index sums must turn up over 300 times in the 5000, so the checks above cannot pass by
        // never running.
        QVERIFY(indexSums > 300);
    }

    // A draw from m to m + k gives its two end values half as often as each value between.
    void numberDrawHalvesItsEnds()
    {
        EngineRandom engine(3);
        setRandomSource(&engine);
        constexpr int draws = 200000;
        QMap<int, int> count;
        for (int i = 0; i < draws; ++i)
            ++count[integer::Draw({20, 1})];
        QCOMPARE(count.firstKey(), 1);
        QCOMPARE(count.lastKey(), 21);
        // With 21 values and both ends counting half, there are 20 equal shares: 10000 for each
        // value from 2 to 20, and 5000 each for 1 and 21, out of 200000.
        const double middle = draws / 20.0;
        for (auto it = count.begin(); it != count.end(); ++it) {
            const double expected = (it.key() == 1 || it.key() == 21) ? middle / 2 : middle;
            // Each count must lie within 8% of its share.
            QVERIFY2(std::abs(it.value() - expected) < expected * 0.08, qPrintable(QString::number(it.key())));
        }
    }

    // The form number of the miscellaneous sums is a rounded draw too: its first and last
    // forms come half as often; the easy one draws its forms evenly.
    void formFrequencies()
    {
        resetSharedState();
        // Sum 40 at score 90, so every form of both generators is open.
        Module1.N = 40;
        Module1.score1 = 90;
        EngineRandom engine(11);
        setRandomSource(&engine);
        constexpr int draws = 40000;
        QMap<int, int> byCode;
        for (int i = 0; i < draws; ++i) {
            Miscellaneous();
            ++byCode[Module1.w];
        }
        // Codes by form: 5 forms 1 and 3, 55 form 2, 6 to 7 forms 4 and 5, 8 forms 6 and 7,
        // 9 to 11 forms 8 to 10, 12 form 11.
        const QMap<int, double> share{{5, 0.15}, {55, 0.1}, {6, 0.1},  {7, 0.1},  {8, 0.2},
                                      {9, 0.1},  {10, 0.1}, {11, 0.1}, {12, 0.05}};
        for (auto it = share.begin(); it != share.end(); ++it)
            QVERIFY2(std::abs(byCode.value(it.key()) - it.value() * draws) < it.value() * draws * 0.1,
                     qPrintable(QString::number(it.key())));

        // EasyMisc runs on the same state and engine; each of its five codes should take a fifth,
        // 8000 of the 40000.
        QMap<int, int> easy;
        for (int i = 0; i < draws; ++i) {
            EasyMisc();
            ++easy[Module1.w];
        }
        for (int code : {41, 42, 43, 8, 44})
            QVERIFY2(std::abs(easy.value(code) - draws / 5.0) < draws / 5.0 * 0.1, qPrintable(QString::number(code)));
    }

    void ladderRungs_data()
    {
        QTest::addColumn<int>("N");
        QTest::addColumn<double>("score");
        QTest::addColumn<int>("rung");
        // Rows sit on both sides of each cut: at sum 31, 80.1 gives rung 1 but 80 gives rung 4; at
        // sum 21, 50.1 gives rung 4 but 50 gives rung 5.
        QTest::newRow("31 at 80.1") << 31 << 80.1 << 1;
        QTest::newRow("31 at 81") << 31 << 81.0 << 1;
        QTest::newRow("30 at 90") << 30 << 90.0 << 2;
        QTest::newRow("21 at 100") << 21 << 100.0 << 2;
        QTest::newRow("20 at 90") << 20 << 90.0 << 3;
        QTest::newRow("11 at 80.1") << 11 << 80.1 << 3;
        QTest::newRow("31 at 80") << 31 << 80.0 << 4;
        QTest::newRow("21 at 50.1") << 21 << 50.1 << 4;
        QTest::newRow("21 at 50") << 21 << 50.0 << 5;
        QTest::newRow("20 at 70") << 20 << 70.0 << 5;
        QTest::newRow("15 at 60") << 15 << 60.0 << 5;
        QTest::newRow("10 at 100") << 10 << 100.0 << 5;
        QTest::newRow("200 at 0") << 200 << 0.0 << 5;
    }
    void ladderRungs()
    {
        QFETCH(int, N);
        QFETCH(double, score);
        QFETCH(int, rung);
        QCOMPARE(integer::DifficultyRung(N, score), rung);
    }

    void firstFittingDivisor_data()
    {
        QTest::addColumn<int>("p");
        QTest::addColumn<int>("divisor");
        // The rows agree with trying 3, then 5, then 7, then 2. For example, 140 fits 2, 5 and 7
        // and gives 5, and 28 fits 2 and 7 and gives 7. Negative numbers follow the same order.
        QTest::newRow("60 by 3, not 5") << 60 << 3;
        QTest::newRow("140 by 5, not 7") << 140 << 5;
        QTest::newRow("84 by 3, not 7") << 84 << 3;
        QTest::newRow("28 by 7") << 28 << 7;
        QTest::newRow("16 by 2") << 16 << 2;
        QTest::newRow("-20 by 5") << -20 << 5;
        QTest::newRow("-44 by 2") << -44 << 2;
    }
    void firstFittingDivisor()
    {
        QFETCH(int, p);
        QFETCH(int, divisor);
        QCOMPARE(integer::FirstDivisor(p), divisor);
    }
};

// Entry point for this test class; the .moc include after it supplies the code that Q_OBJECT needs
// in a .cpp file.
TAVRENIX_TEST_APPLESS_MAIN(TestIntegerGenerators)
#include "test_integer_generators.moc"
