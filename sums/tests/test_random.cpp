/*
 * Checks the random sources and the shared per-sum arrays. Two engines with the same seed give the
 * same draws. A scripted source returns queued values in order and throws std::logic_error when it
 * runs out or when a queued range value does not fit the bounds asked. The per-sum arrays accept
 * indexes 0 to 200 only.
 */
#include "sums/module1.h"
#include "sums/random.h"
#include "testing/test_main.h"

using namespace tav;

class TestRandom : public QObject {
    Q_OBJECT
private slots:
    void seededRunsRepeat()
    {
        EngineRandom a(42), b(42);
        for (int i = 0; i < 100; ++i) {
            QCOMPARE(a.rnd(), b.rnd());
            QCOMPARE(a.inRange(1, 6), b.inRange(1, 6));
        }
    }
    void scriptedSourceReplaysInOrderAndRefusesMismatches()
    {
        ScriptedRandom s;
        s.rnd(0.25).range(4);
        QCOMPARE(s.rnd(), 0.25);
        QCOMPARE(s.inRange(1, 6), 4);
        QVERIFY_THROWS_EXCEPTION(std::logic_error, s.rnd());
        s.range(9);
        QVERIFY_THROWS_EXCEPTION(std::logic_error, s.inRange(1, 6));
    }
    void perSumArraysRefuseIndexesOutsideTheRun()
    {
        // Resetting first means Q[0] is read as an untouched entry, which must be empty.
        resetSharedState();
        Module1.Q[200] = "1 + 1";
        QCOMPARE(Module1.Q[200], QString("1 + 1"));
        QCOMPARE(Module1.Q[0], QString());
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, Module1.Q[201]);
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, Module1.QN[-1]);
    }
};

TAVRENIX_TEST_APPLESS_MAIN(TestRandom)
#include "test_random.moc"
