/*
 * Tests each whole-number generator directly, without the chooser. A table pairs every generator
 * with its code, answer bounds, largest shown number and the set of text shapes it may produce.
 * One test runs each generator on 3000 seeds and checks its text against an independent evaluator,
 * the bounds and the shapes; it also checks that only the sum's own Module1 entries change. The
 * other test replays hand-picked draws through ScriptedRandom and compares exact text and answer.
 * Both reach the generator through its make pointer, with RandomScope installing the source.
 */
#include "expr_eval.h"
#include "sums/module1.h"
#include "sums/random.h"
#include "sums/whole_number_sums.h"
#include "testing/test_main.h"
#include "whole_random_scope.h"
#include <QRegularExpression>
#include <QSet>

using namespace tav;
using test::RandomScope;
using test::Evaluation;
using test::Step;

namespace {

// One row of the generator table; workedSums finds a row by name and textsObeyTheirAnswers by
// index.
struct NamedGenerator {
    const char* name;
    // The generator, called with no arguments; the tests read its text, answer and code from
    // Q1[N], Ans1[N] and w.
    void (*make)();
    // The value w must hold after the call; each generator and its Ez twin share a code.
    int code;
    long long minAnswer, maxAnswer;  // answer bounds that the ranges allow
    long long maxNumber;             // largest number the text may show
    QStringList shapes;              // every form, digits written as n
};

// Shapes use the display pieces " – " (en dash) and " ÷ ".
QString shape(const char* s) { return QString::fromUtf8(s); }

const QList<NamedGenerator>& generators()
{
    // A function-local static, built on first use, so the pointers findGenerator returns stay
    // valid. For L915Add, three terms of at most 99999 give the largest answer, 299997, as the
    // worked row 99999 + 99999 + 99999 shows.
    static const QList<NamedGenerator> all = {
        {"L915Add", L915Add, 201, 114, 299997, 99999, {shape("n + n"), shape("n + n + n")}},
        {"L915AddEz", L915AddEz, 201, 24, 9998, 4999, {shape("n + n"), shape("n + n + n")}},
        {"L915Subtract", L915Subtract, 202, 0, 99987, 99999, {shape("n – n")}},
        {"L915SubtractEz", L915SubtractEz, 202, 0, 4987, 4999, {shape("n – n")}},
        {"L915Multiply", L915Multiply, 203, 204, 998001, 2999, {shape("n x n")}},
        {"L915MultiplyEz", L915MultiplyEz, 203, 204, 49401, 999, {shape("n x n")}},
        {"L915Divide", L915Divide, 204, 102, 1999, 29970, {shape("n ÷ n")}},
        {"L915DivideEz", L915DivideEz, 204, 102, 499, 4491, {shape("n ÷ n")}},
        {"L915Order01", L915Order01, 205, 30, 1989, 999, {shape("n + n x n")}},
        {"L915Order01Ez", L915Order01Ez, 205, 30, 499, 199, {shape("n + n x n")}},
        {"L915Order02", L915Order02, 205, 12, 1014, 999, {shape("n + n ÷ n")}},
        {"L915Order02Ez", L915Order02Ez, 205, 12, 311, 299, {shape("n + n ÷ n")}},
        {"L915Order03", L915Order03, 205, 2, 999, 1989, {shape("n – n x n")}},
        {"L915Order03Ez", L915Order03Ez, 205, 1, 299, 1289, {shape("n – n x n")}},
        {"L915Order04", L915Order04, 205, 2, 999, 1014, {shape("n – n ÷ n")}},
        {"L915Order04Ez", L915Order04Ez, 205, 2, 299, 311, {shape("n – n ÷ n")}},
        {"L915Order05", L915Order05, 206, 14, 234, 199, {shape("n – n – n + n")}},
        {"L915Order05Ez", L915Order05Ez, 206, 13, 124, 99, {shape("n – n – n + n")}},
        {"L915Order06", L915Order06, 206, 22, 300, 180, {shape("n ÷ n x n")}},
        {"L915Order06Ez", L915Order06Ez, 206, 4, 120, 100, {shape("n ÷ n x n")}},
        {"L915Order07", L915Order07, 206, 1, 30, 1800, {shape("n ÷ n ÷ n")}},
        {"L915Order07Ez", L915Order07Ez, 206, 1, 20, 950, {shape("n ÷ n ÷ n")}},
        {"L915Order08", L915Order08, 207, 2, 588, 588,
         {shape("n ÷ (n + n) x n"), shape("n ÷ (n – n) x n")}},
        {"L915Order08Ez", L915Order08Ez, 207, 2, 290, 290,
         {shape("n ÷ (n + n) x n"), shape("n ÷ (n – n) x n")}},
        {"L915Order09", L915Order09, 207, 6, 459, 111,
         {shape("n + n x (n + n)"), shape("n + n x (n – n)")}},
        {"L915Order09Ez", L915Order09Ez, 207, 6, 249, 59,
         {shape("n + n x (n + n)"), shape("n + n x (n – n)")}},
        {"L915Order10", L915Order10, 208, 4, 1548, 111,
         {shape("(n – n) x (n + n)"), shape("(n + n) x (n – n)")}},
        {"L915Order10Ez", L915Order10Ez, 208, 4, 690, 109,
         {shape("(n – n) x (n + n)"), shape("(n + n) x (n – n)")}},
        {"L915Order11", L915Order11, 208, 3, 342, 99,
         {shape("n + (n x n – n)"), shape("n + (n x n + n)")}},
        {"L915Order11Ez", L915Order11Ez, 208, 3, 248, 99,
         {shape("n + (n x n – n)"), shape("n + (n x n + n)")}},
        {"L915Order12", L915Order12, 209, 8, 2049, 29,
         {shape("n + n [(n – n) x n + n]"), shape("n + n [(n + n) ÷ n + n]"),
          shape("n + n [(n + n) x n + n]")}},
        {"L915Order12Ez", L915Order12Ez, 209, 6, 757, 12,
         {shape("n + n [(n – n) x n + n]"), shape("n + n [(n + n) ÷ n + n]"),
          shape("n + n [(n + n) x n + n]")}},
    };
    return all;
}

// Linear search on the exact name; with no match it returns nullptr, which workedSums turns into a
// failed QVERIFY.
const NamedGenerator* findGenerator(const QString& name)
{
    for (const NamedGenerator& g : generators())
        if (name == QLatin1String(g.name))
            return &g;
    return nullptr;
}

} // namespace

class TestWholeGenerators : public QObject {
    Q_OBJECT
private slots:
    // Each test function starts from cleared shared state.
    void init() { resetSharedState(); }

    // Every text obeys its answer, every step is whole and at least 1, numbers stay in range.
    void textsObeyTheirAnswers_data()
    {
        QTest::addColumn<int>("index");
        // One data row per table entry, named after the generator, so a failure names it.
        for (int i = 0; i < generators().size(); ++i)
            QTest::newRow(generators()[i].name) << i;
    }
    void textsObeyTheirAnswers()
    {
        QFETCH(int, index);
        const NamedGenerator& gen = generators()[index];
        const bool subtraction = gen.code == 202;  // a difference of equal numbers is 0
        // The answer must be plain digits with no sign and no leading zero; a lone 0 is allowed
        // for the subtraction case.
        static const QRegularExpression plainDigits("^(0|[1-9][0-9]*)$");
        // Every run of digits becomes n to give the shape, so 345 + 1208 + 40000 becomes n + n +
        // n.
        static const QRegularExpression digitRuns("[0-9]+");
        // A middle index, so writes to either neighbour show up in the checks after the loop.
        const int n = 7;
        Module1.N = n;
        // Sentinel values in other Module1 entries; the checks after the loop require them
        // unchanged.
        Module1.Q[n] = "kept";
        Module1.QPow1[n] = "2";
        Module1.A = -9;
        QSet<QString> shapesSeen;

        // Every shape in the table must turn up within these 3000 seeds, or the set comparison
        // after the loop fails.
        for (std::uint64_t seed = 1; seed <= 3000; ++seed) {
            EngineRandom source(seed);
            RandomScope scope(source);
            // w is cleared on each pass so the code check proves that this call set it.
            Module1.w = 0;
            gen.make();
            const QString text = Module1.Q1[n];
            const QString answer = Module1.Ans1[n];
            const QString where = text + " = " + answer;

            QCOMPARE(Module1.w, gen.code);
            QVERIFY2(plainDigits.match(answer).hasMatch(), qPrintable(where));
            // Subtraction must be written with the en dash display piece, never an ASCII hyphen.
            QVERIFY2(!text.contains('-'), qPrintable(where));
            shapesSeen.insert(QString(text).replace(digitRuns, "n"));

            // test::evaluate parses the text on its own, recording each step's result and each
            // number shown.
            const Evaluation ev = test::evaluate(text);
            QVERIFY2(ev.valid, qPrintable(ev.error));
            QVERIFY2(ev.exact, qPrintable(where));
            QVERIFY2(ev.value.isWhole() && QString::number(ev.value.num) == answer, qPrintable(where));
            QVERIFY2(ev.value.num >= gen.minAnswer && ev.value.num <= gen.maxAnswer, qPrintable(where));
            // Every step must be whole and at least 1, so no bracket or partial result may fall to
            // 0 or below. Only subtraction sums may reach 0, as in 555 – 555.
            for (const Step& s : ev.steps)
                QVERIFY2(s.result.isWhole() && s.result.num >= (subtraction ? 0 : 1), qPrintable(where));
            // Every number shown must lie between 1 and maxNumber; for L915Divide that limit is
            // 29970, the dividend of 29970 ÷ 30.
            for (long long v : ev.numbers)
                QVERIFY2(v >= 1 && v <= gen.maxNumber, qPrintable(where));
        }
        // Every form of the generator turns up, and nothing else does.
        const QSet<QString> expected(gen.shapes.begin(), gen.shapes.end());
        // Set equality: no listed shape may be missing and no unlisted one may appear.
        QCOMPARE(shapesSeen, expected);
        // Only the sum's own entries change.
        QCOMPARE(Module1.Q[n], QString("kept"));
        QCOMPARE(Module1.QPow1[n], QString("2"));
        QCOMPARE(Module1.A, -9);
        // The neighbouring Q1 entries stay empty, so the generator wrote only index n.
        QCOMPARE(Module1.Q1[n - 1], QString());
        QCOMPARE(Module1.Q1[n + 1], QString());
    }

    // Worked sums and the edges of each range test, replayed draw by draw. A draw that
    // falls outside the range the generator asks for makes the scripted source throw.
    void workedSums_data()
    {
        QTest::addColumn<QString>("generator");
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("answer");
        // A row gives the draws in the order the generator asks for them, and the exact text and
        // answer; the row name joins the generator and the text.
        auto row = [](const char* gen, QList<int> draws, const char* text, const char* answer) {
            QTest::addRow("%s %s", gen, text)
                << QString(gen) << draws << QString::fromUtf8(text) << QString(answer);
        };
        // The last draw picks two terms at 1 and three at 2, as the first two rows show with the
        // same numbers.
        row("L915Add", {1, 345, 4, 1208, 5, 40000, 1}, "345 + 1208", "1553");
        row("L915Add", {1, 345, 4, 1208, 5, 40000, 2}, "345 + 1208 + 40000", "41553");
        row("L915Add", {2, 999, 3, 1000, 5, 10000, 2}, "999 + 1000 + 10000", "11999");
        row("L915Add", {5, 99999, 5, 99999, 5, 99999, 2}, "99999 + 99999 + 99999", "299997");
        row("L915AddEz", {2, 87, 5, 2500, 140, 1}, "87 + 2500", "2587");
        row("L915AddEz", {2, 87, 1, 412, 140, 1}, "87 + 412 + 140", "639");
        row("L915AddEz", {3, 12, 4, 1000, 12, 1}, "12 + 1000", "1012");
        row("L915AddEz", {2, 87, 1, 412, 140, 2}, "87 + 412", "499");
        // The larger number is shown first whatever the draw order, so 450 then 7300 gives 7300 –
        // 450.
        row("L915Subtract", {1, 450, 3, 7300}, "7300 – 450", "6850");
        row("L915Subtract", {5, 10000, 1, 12}, "10000 – 12", "9988");
        row("L915SubtractEz", {2, 555, 1, 555}, "555 – 555", "0");
        row("L915SubtractEz", {3, 102, 4, 4999}, "4999 – 102", "4897");
        row("L915Multiply", {10, 1500, 1, 7}, "1500 x 7", "10500");
        row("L915Multiply", {9, 999, 2, 999}, "999 x 999", "998001");
        row("L915Multiply", {9, 102, 4, 13}, "102 x 13", "1326");
        row("L915Multiply", {1, 500, 5, 2}, "500 x 2", "1000");
        row("L915MultiplyEz", {4, 120, 2, 35}, "120 x 35", "4200");
        row("L915MultiplyEz", {10, 500, 1, 10}, "500 x 10", "5000");
        row("L915MultiplyEz", {3, 499, 3, 99}, "499 x 99", "49401");
        // The quotient and divisor are drawn and their product is shown as the dividend: 345 x 25
        // = 8625, so 8625 ÷ 25 has answer 345.
        row("L915Divide", {2, 345, 1, 25}, "8625 ÷ 25", "345");
        row("L915Divide", {9, 999, 3, 30}, "29970 ÷ 30", "999");
        row("L915Divide", {10, 1000, 1, 9}, "9000 ÷ 9", "1000");
        row("L915Divide", {1, 102, 4, 2}, "204 ÷ 2", "102");
        // The easy divide takes one draw fewer than the average one.
        row("L915DivideEz", {350, 1, 7}, "2450 ÷ 7", "350");
        row("L915DivideEz", {299, 3, 12}, "3588 ÷ 12", "299");
        row("L915DivideEz", {102, 4, 9}, "918 ÷ 9", "102");

        row("L915Order01", {2, 47, 6, 23}, "47 + 6 x 23", "185");
        row("L915Order01", {5, 300, 10, 2}, "300 + 10 x 2", "320");
        row("L915Order01", {3, 99, 9, 99}, "99 + 9 x 99", "990");
        row("L915Order01Ez", {4, 199, 30, 10}, "199 + 30 x 10", "499");
        row("L915Order02", {1, 25, 4, 9}, "25 + 36 ÷ 4", "34");
        row("L915Order02", {4, 999, 10, 5}, "999 + 50 ÷ 10", "1004");
        row("L915Order02Ez", {4, 299, 10, 12}, "299 + 120 ÷ 10", "311");
        // The answer is drawn last and the first number built from it: 40 + 12 x 7 = 124.
        row("L915Order03", {12, 7, 40}, "124 – 12 x 7", "40");
        row("L915Order03", {10, 10, 999}, "1099 – 10 x 10", "999");
        row("L915Order03Ez", {3, 20, 1}, "61 – 3 x 20", "1");
        // Likewise 50 + 33 ÷ 11 = 53, where 33 = 11 x 3.
        row("L915Order04", {11, 3, 50}, "53 – 33 ÷ 11", "50");
        row("L915Order04Ez", {10, 12, 299}, "311 – 120 ÷ 10", "299");
        row("L915Order05", {7, 25, 11, 100}, "50 – 32 – 7 + 100", "111");
        row("L915Order05", {45, 8, 4, 20}, "102 – 53 – 45 + 20", "24");
        row("L915Order05", {40, 9, 35, 199}, "124 – 49 – 40 + 199", "234");
        row("L915Order05", {41, 9, 9, 12}, "100 – 50 – 41 + 12", "21");
        row("L915Order05Ez", {10, 1, 7, 6}, "28 – 11 – 10 + 6", "13");
        row("L915Order06", {4, 15, 3}, "60 ÷ 4 x 3", "45");
        row("L915Order06", {4, 8, 20}, "32 ÷ 4 x 20", "160");
        row("L915Order06", {2, 10, 30}, "20 ÷ 2 x 30", "300");
        row("L915Order06", {9, 11, 2}, "99 ÷ 9 x 2", "22");
        row("L915Order06Ez", {10, 6, 20}, "60 ÷ 10 x 20", "120");
        row("L915Order06Ez", {2, 7, 12}, "14 ÷ 2 x 12", "84");
        row("L915Order07", {4, 3, 10}, "120 ÷ 3 ÷ 4", "10");
        row("L915Order07", {4, 3, 8}, "24 ÷ 3 ÷ 4", "2");
        row("L915Order07", {5, 12, 5}, "60 ÷ 12 ÷ 5", "1");
        row("L915Order07", {6, 5, 30}, "150 ÷ 5 ÷ 6", "5");
        row("L915Order07Ez", {5, 10, 5}, "50 ÷ 10 ÷ 5", "1");
        row("L915Order07Ez", {10, 5, 19}, "950 ÷ 5 ÷ 10", "19");

        // In makeOrder08, coin 1 gives x = 2 and b = 4; 6 is below 13, so the bracket adds to 6. q
        // = 12 divides by 6 and is shown alone, and with e = 5 the answer is 12 ÷ 6 x 5 = 10.
        row("L915Order08", {1, 2, 4, 12, 5}, "12 ÷ (4 + 2) x 5", "10");
        row("L915Order08", {1, 3, 2, 7, 4}, "35 ÷ (2 + 3) x 4", "28");
        row("L915Order08", {2, 22, 5, 11, 4}, "55 ÷ (27 – 22) x 4", "44");
        // Coin 2 gives x = 40; 44 is not below 13, so the bracket is (44 – 40) = 4. The average
        // form then shows 4 x 12 = 48 rather than q itself, giving 36.
        row("L915Order08", {2, 40, 4, 12, 3}, "48 ÷ (44 – 40) x 3", "36");
        row("L915Order08", {1, 10, 2, 49, 12}, "588 ÷ (2 + 10) x 12", "588");
        row("L915Order08", {2, 11, 2, 2, 5}, "4 ÷ (13 – 11) x 5", "10");
        row("L915Order08", {1, 2, 4, 6, 2}, "6 ÷ (4 + 2) x 2", "2");
        // The same draws as the average row above, but the easy form shows q = 12 alone because 12
        // divides by 4, so the answer is 9, not 36.
        row("L915Order08Ez", {2, 40, 4, 12, 3}, "12 ÷ (44 – 40) x 3", "9");
        row("L915Order08Ez", {2, 11, 2, 2, 5}, "2 ÷ (13 – 11) x 5", "5");
        row("L915Order08Ez", {1, 8, 2, 29, 10}, "290 ÷ (2 + 8) x 10", "290");
        row("L915Order08Ez", {1, 8, 3, 29, 10}, "87 ÷ (11 – 8) x 10", "290");
        row("L915Order09", {1, 3, 17, 5, 6}, "17 + 5 x (6 + 3)", "62");
        row("L915Order09", {2, 40, 17, 5, 6}, "17 + 5 x (46 – 40)", "47");
        row("L915Order09", {1, 10, 99, 30, 2}, "99 + 30 x (2 + 10)", "459");
        row("L915Order09", {2, 11, 2, 2, 2}, "2 + 2 x (13 – 11)", "6");
        row("L915Order09Ez", {2, 49, 49, 20, 10}, "49 + 20 x (59 – 49)", "249");
        row("L915Order10", {1, 3, 20, 8, 5}, "(20 – 8) x (5 + 3)", "96");
        // makeOrder10 draws x = 3, a = 8, m = 20 and b = 5. The bracket sum 8 is small, but m is
        // not below a, so it falls to the second form: (8 + 20) x (8 – 3) = 140.
        row("L915Order10", {1, 3, 8, 20, 5}, "(8 + 20) x (8 – 3)", "140");
        row("L915Order10", {1, 2, 5, 5, 2}, "(5 + 5) x (4 – 2)", "20");
        row("L915Order10Ez", {2, 99, 49, 20, 10}, "(49 + 20) x (109 – 99)", "690");
        row("L915Order10Ez", {1, 8, 3, 2, 2}, "(3 – 2) x (2 + 8)", "10");
        row("L915Order11", {1, 7, 15, 4, 3, 1}, "15 + (4 x 3 – 7)", "20");
        row("L915Order11", {2, 20, 15, 4, 3, 1}, "15 + (4 x 3 + 20)", "47");
        // makeOrder11 draws x = 6 with b x c = 6; x is not below 6, so the coin j = 1 is overruled
        // and x is added, giving 2 + 12 = 14.
        row("L915Order11", {1, 6, 2, 2, 3, 1}, "2 + (2 x 3 + 6)", "14");
        row("L915Order11", {1, 2, 2, 2, 2, 2}, "2 + (2 x 2 + 2)", "8");
        row("L915Order11Ez", {2, 49, 99, 10, 10, 2}, "99 + (10 x 10 + 49)", "248");
        row("L915Order12", {3, 11, 4, 9, 8, 2, 1}, "11 + 4 [(9 – 3) x 8 + 2]", "211");
        // makeOrder12 draws x = 6, which is not below b = 4, so it cannot subtract. 4 + 6 = 10
        // divides by d = 5, so the ÷ form gives 11 + 4 x (2 + 2) = 27.
        row("L915Order12", {6, 11, 4, 4, 5, 2, 1}, "11 + 4 [(4 + 6) ÷ 5 + 2]", "27");
        row("L915Order12", {6, 11, 4, 4, 3, 2, 2}, "11 + 4 [(4 + 6) x 3 + 2]", "139");
        row("L915Order12", {4, 2, 2, 4, 8, 2, 1}, "2 + 2 [(4 + 4) ÷ 8 + 2]", "8");
        row("L915Order12", {2, 29, 10, 9, 10, 12, 2}, "29 + 10 [(9 + 2) x 10 + 12]", "1249");
        row("L915Order12Ez", {1, 5, 2, 9, 4, 1, 1}, "5 + 2 [(9 – 1) x 4 + 1]", "71");
        row("L915Order12Ez", {8, 12, 5, 10, 8, 5, 2}, "12 + 5 [(10 + 8) x 8 + 5]", "757");
    }
    void workedSums()
    {
        QFETCH(QString, generator);
        QFETCH(QList<int>, draws);
        QFETCH(QString, text);
        QFETCH(QString, answer);
        // An unknown name in the data fails here instead of being dereferenced as a null pointer.
        const NamedGenerator* gen = findGenerator(generator);
        QVERIFY(gen);
        ScriptedRandom script;
        // Each value is queued as a range draw; the generator must take them in order, within the
        // bounds it asks for.
        for (int v : draws)
            script.range(v);
        RandomScope scope(script);
        // The text and answer are read back from index 3.
        Module1.N = 3;
        gen->make();
        QCOMPARE(Module1.Q1[3], text);
        QCOMPARE(Module1.Ans1[3], answer);
        QCOMPARE(Module1.w, gen->code);
        // Leftover draws mean the generator asked for fewer values than the row supplies.
        QVERIFY2(script.empty(), "every scripted draw is used");
    }
};

TAVRENIX_TEST_APPLESS_MAIN(TestWholeGenerators)
#include "test_whole_generators.moc"
