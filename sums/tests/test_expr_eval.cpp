/*
 * Qt Test cases for the evaluator alone: values of raw and en-dash texts with implied products,
 * nested brackets and indices; an inexact division that still ends whole; texts that must be
 * refused; and the numbers, steps and groups recorded for nested texts.
 */
#include "expr_eval.h"
#include "testing/test_main.h"

using namespace tav::test;

// The evaluator is the yardstick of the generator tests, so it is checked on its own first.
class TestExprEval : public QObject {
    Q_OBJECT
private slots:
    void values_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qlonglong>("value");
        QTest::newRow("negative first") << "-5 - (-3)" << -2LL;
        QTest::newRow("en dashes") << "–5 – (–3)" << -2LL;
        QTest::newRow("product first") << "-7 + 3 x (-4)" << -19LL;
        QTest::newRow("left to right") << "24 ÷ (2 + 4) x 3" << 12LL;
        QTest::newRow("implied with space") << "5 + 3 [(10 – 7) x 7 + 3]" << 77LL;
        QTest::newRow("implied") << "2(-5 - 3 x 4)" << -34LL;
        QTest::newRow("square") << "-6 x [(-2) - 9]" << 66LL;
        QTest::newRow("curly") << "{[12 - (-4)] ÷ 4 - 1} x 2" << 6LL;
        QTest::newRow("index of bracketed base") << "(-3)^2 - 5 + 4^3" << 68LL;
        QTest::newRow("index of group") << "(2 + 1)^2 - 4" << 5LL;
        QTest::newRow("index of square group") << "[(-2) + 5]^3" << 27LL;
        // The index binds before the leading minus: power gives 3^2 = 9, then the 'n' step gives
        // -9.
        QTest::newRow("unbracketed negative base") << "-3^2" << -9LL;
        QTest::newRow("minus chain") << "10 - 3 - 2" << 5LL;
        QTest::newRow("divide chain") << "48 ÷ 4 ÷ 2" << 6LL;
        QTest::newRow("tail") << "4 + (-2) x 3 - 7" << -9LL;
    }
    void values()
    {
        QFETCH(QString, text);
        QFETCH(qlonglong, value);
        const Evaluation ev = evaluate(text);
        QVERIFY2(ev.valid, qPrintable(ev.error));
        QVERIFY(ev.exact);
        QCOMPARE(ev.value, (Fraction{value, 1}));
        QCOMPARE(wholeValue(text), std::optional<long long>(value));
    }
    void inexactDivisionIsReported()
    {
        // 7 ÷ 2 gives 7/2 and clears exact, then x 4 gives 14/1, so the value is whole yet
        // wholeValue still refuses it.
        const Evaluation ev = evaluate("7 ÷ 2 x 4");
        QVERIFY(ev.valid);
        QVERIFY(!ev.exact);
        QCOMPARE(ev.value, (Fraction{14, 1}));
        QCOMPARE(wholeValue("7 ÷ 2 x 4"), std::nullopt);
    }
    void malformedTextsAreRefused_data()
    {
        QTest::addColumn<QString>("text");
        // Each text fails its own way: a minus after a space is no group start, ")" must match
        // "(", two spaces before a bracket are no implied product so "(" is left over, "$" is an
        // unexpected character, and empty or cut-off texts end where a number should be.
        for (const char* t : {"5 + -3", "(4 + 1]", "3 x", "5 + (2", "2 ÷ 0", "5 +", "", "3  (2)", "5 $ 2"})
            QTest::newRow(t) << QString::fromUtf8(t);
    }
    void malformedTextsAreRefused()
    {
        QFETCH(QString, text);
        QVERIFY(!evaluate(text).valid);
    }
    void stepsNumbersAndGroupsAreRecorded()
    {
        const Evaluation ev = evaluate("5 + 3 [(10 – 7) x 7 + 3]");
        QVERIFY(ev.valid);
        QCOMPARE(ev.numbers, (std::vector<long long>{5, 3, 10, 7, 7, 3}));
        std::vector<long long> results;
        std::string ops;
        for (const Step& s : ev.steps) {
            results.push_back(s.result.num);
            ops += s.op;
        }
        // Traced: 10 – 7 = 3, 3 x 7 = 21, 21 + 3 = 24, implied 3 x 24 = 72, 5 + 72 = 77. Group 0
        // is the square bracket, opened first, holding a round one; group 1 holds none.
        QCOMPARE(results, (std::vector<long long>{3, 21, 24, 72, 77}));
        QCOMPARE(ops, std::string("-x+m+"));
        QCOMPARE(ev.groups.size(), std::size_t(2));
        QCOMPARE(ev.groups[0].kind, 1);
        QCOMPARE(ev.groups[0].highestInside, 0);
        QCOMPARE(ev.groups[1].highestInside, -1);

        // Here groups[1] is "(-4)": one negative number and one 'n' step, while the square group
        // holds more.
        const Evaluation neg = evaluate("3 x [(-4) - 5] + 7");
        QCOMPARE(neg.numbers, (std::vector<long long>{3, -4, 5, 7}));
        QVERIFY(neg.groups[1].negativeNumber);
        QVERIFY(!neg.groups[0].negativeNumber);
    }
};

TAVRENIX_TEST_APPLESS_MAIN(TestExprEval)
#include "test_expr_eval.moc"
