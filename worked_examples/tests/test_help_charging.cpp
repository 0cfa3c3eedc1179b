// Help on a sum of any kind opens that kind's worked-example page, alone with "Close", and
// a right answer after it earns nine marks instead of ten.
#include "worked_examples/example_page.h"
#include "worked_examples/example_pages.h"
#include "practice/help_routing.h"
#include "practice/tests/practice_fixture.h"
#include "testing/test_main.h"

using namespace tav;
using namespace tav::test;

class TestHelpCharging : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerExamplePages(); }

    void everyCodeOpensItsPageAndCostsAMark()
    {
        PracticeFixture f;
        f.open();
        f.start(1, "Ann");
        for (int code : HelpCodes()) {
            Module1.w = code;  // as if the sum on screen were of this kind
            const int before = Module1.SBoard;
            push(f.w().button("HelpButton"));
            const QString name = HelpWindowName(code, false);
            ExamplePage* page = existingExamplePage(name);
            QVERIFY2(page && page->isVisible(), qPrintable(name));
            QVERIFY(!isVisibleFlag(page->control(page->backButtonName())));
            QVERIFY(page->control(page->nextButtonName()) == nullptr
                    || !isVisibleFlag(page->control(page->nextButtonName())));
            push(page->control<QAbstractButton>("CButton"));
            QVERIFY(!existingExamplePage(name));

            f.answer(PracticeFixture::rightAnswer());
            QCOMPARE(Module1.SBoard - before, 9);
            QCOMPARE(Module1.Indicator[Module1.N], QString("H"));
            f.next();
        }
        QCOMPARE(Module1.HelpMarks, int(HelpCodes().size()));
    }
};

TAVRENIX_TEST_MAIN(TestHelpCharging)
#include "test_help_charging.moc"
