// Help routing: the window class for every kind-of-sum code and topic, and showing
// only windows that have registered.
#include "practice/help_routing.h"
#include "sums/integer_sums.h"
#include "sums/module1.h"
#include "sums/random.h"
#include "sums/whole_number_sums.h"
#include "testing/test_main.h"

using namespace tav;

class HelpRoutingTest : public QObject {
    Q_OBJECT
private slots:
    void everyCode_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<QString>("window");
        QTest::newRow("0 integers: first lesson") << 0 << false << "Revision";
        QTest::newRow("0 whole numbers: first page") << 0 << true << "HelpWindow201";
        for (int w = 1; w <= 12; ++w)
            QTest::addRow("%d", w) << w << false << QString("HelpWindow%1").arg(w);
        const std::pair<int, const char*> lettered[] = {
            {41, "HelpWindow4a"}, {42, "HelpWindow4b"}, {43, "HelpWindow4c"}, {44, "HelpWindow4d"},
            {55, "HelpWindow5a"}};
        for (const auto& [w, name] : lettered)
            QTest::addRow("%d", w) << w << false << QString(name);
        for (int w = 201; w <= 209; ++w)
            QTest::addRow("%d", w) << w << false << QString("HelpWindow%1").arg(w);
        // The topic counts only before the first sum.
        QTest::newRow("5 with whole numbers chosen") << 5 << true << "HelpWindow5";
        QTest::newRow("203 with integers chosen") << 203 << false << "HelpWindow203";
        // Codes no generator writes open nothing.
        for (int w : {-1, 13, 40, 45, 50, 54, 56, 200, 210})
            QTest::addRow("unknown %d", w) << w << false << QString();
    }
    void everyCode()
    {
        QFETCH(int, w);
        QFETCH(bool, whole);
        QTEST(HelpWindowName(w, whole), "window");
    }

    // The routing table knows exactly the codes the generators write, each with a window
    // of its own: the codes are collected from seeded runs of 200 sums of every topic,
    // type and level, with scores low, high and changing.
    void codesAreTheGeneratorsCodes()
    {
        QSet<int> written;
        for (int seed = 1; seed <= 3; ++seed)
            for (bool whole : {false, true})
                for (int level = 1; level <= 3; ++level)
                    for (bool easy : {false, true}) {
                        resetSharedState();
                        seedRandom(seed * 1000 + whole * 100 + level * 10 + easy);
                        Module1.Level = level;
                        for (int n = 1; n <= 200; ++n) {
                            Module1.N = n;
                            Module1.QN[n] = n;
                            Module1.score1 = seed == 1 ? 0.0 : seed == 2 ? 100.0 : (n * 37) % 101;
                            if (whole)
                                GetSums915(easy);
                            else
                                GetIntegerSums(false, easy);
                            written << Module1.w;
                        }
                    }
        resetSharedState();
        const QList<int>& table = HelpCodes();
        QCOMPARE(written, QSet<int>(table.begin(), table.end()));

        QSet<QString> names;
        for (int w : table)
            names << HelpWindowName(w, false);
        QCOMPARE(names.size(), table.size());
        QVERIFY(!names.contains(QString()));
    }

    void showsRegisteredWindowsOnly()
    {
        QStringList shown;
        RegisterHelpWindow("HelpWindow5a", [&] { shown << "5a"; });
        RegisterHelpWindow("Revision", [&] { shown << "Revision"; });
        ShowHelp(55, false);
        ShowHelp(0, false);
        ShowHelp(0, true);   // HelpWindow201 not built yet: nothing
        ShowHelp(13, false); // no such page: nothing
        QCOMPARE(shown, QStringList({"5a", "Revision"}));
        QVERIFY(!ShowHelpWindow("HelpWindow201"));

        RegisterHelpWindow("HelpWindow5a", nullptr);
        QVERIFY(!ShowHelpWindow("HelpWindow5a"));
        RegisterHelpWindow("Revision", nullptr);
    }
};

TAVRENIX_TEST_MAIN(HelpRoutingTest)
#include "test_help_routing.moc"
