// The worked-example pages as windows: the Open rule on every page, the two chains,
// one page per class, help routing from start-up, and page 1 as built.
#include "app/application.h"
#include "examples/example_page.h"
#include "examples/example_pages.h"
#include "practice/help_routing.h"
#include "practice/window1.h"
#include "qtlayer/controls.h"
#include "qtlayer/window.h"
#include "sums/module1.h"
#include <QtTest>

using namespace tav;

namespace {

// The chains in their order, written out here rather than taken from the code under test.
const QStringList IntegerChain{"HelpWindow1",  "HelpWindow2",  "HelpWindow3",  "HelpWindow4",  "HelpWindow4a",
                               "HelpWindow4b", "HelpWindow4c", "HelpWindow4d", "HelpWindow5",  "HelpWindow5a",
                               "HelpWindow6",  "HelpWindow7",  "HelpWindow8",  "HelpWindow9",  "HelpWindow10",
                               "HelpWindow11", "HelpWindow12"};
// Pages in this chain are the ones whole() picks out; they are 500 wide and have no control named
// NextButton, so tests reach their buttons through the page's own button names.
const QStringList WholeChain{"HelpWindow201", "HelpWindow202", "HelpWindow203", "HelpWindow204", "HelpWindow205",
                             "HelpWindow206", "HelpWindow207", "HelpWindow208", "HelpWindow209"};

bool whole(const QString& page) { return WholeChain.contains(page); }

// Returns null when the page has no control of that name; shownButtons and the NextButton check
// rely on this.
QAbstractButton* button(ExamplePage* page, const QString& name) { return page->control<QAbstractButton>(name); }

// Names of the buttons shown, in the order Back, Close, Next.
QStringList shownButtons(ExamplePage* page)
{
    QStringList shown;
    // Both naming schemes are listed; each page has only some of these, and the rest give null and
    // are skipped. Texts rather than names are collected, so the expected lists hold only Back,
    // Close and Next whatever the controls are called.
    for (const char* name : {"BackButton", "BButton", "CButton", "NextButton", "NButton"})
        if (QAbstractButton* b = button(page, name); b && isVisibleFlag(b))
            shown << b->text();
    return shown;
}

// Lists open pages in chain order, integers first, so a test can assert that exactly one named
// page remains.
QStringList openPages()
{
    QStringList open;
    for (const QString& name : IntegerChain + WholeChain)
        if (existingExamplePage(name))
            open << name;
    return open;
}

// Clears every page between tests; qWait(0) then processes pending events before the next check
// runs.
void closeAllPages()
{
    for (const QString& name : IntegerChain + WholeChain)
        if (ExamplePage* p = existingExamplePage(name))
            p->close();
    QTest::qWait(0);
}

} // namespace

class TestExamplePages : public QObject {
    Q_OBJECT
private slots:
    // Pages are registered once for the run; shared state is reset before each test and all pages
    // are closed after it, so each test starts with no page open.
    void initTestCase() { registerExamplePages(); }
    void init() { resetSharedState(); }
    void cleanup() { closeAllPages(); }

    // Two rows per page, 52 in all: N 0 opens the page for browsing, N 7 as help. Browsing shows
    // Back except on HelpWindow201 and Next except on HelpWindow12 and HelpWindow209, so
    // HelpWindow1 expects Back, Close, Next and HelpWindow201 expects Close, Next. Help shows
    // Close alone.
    void openRuleOnEveryPage_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("N");
        QTest::addColumn<QStringList>("shown");
        for (const QString& page : IntegerChain + WholeChain) {
            const bool first = page == "HelpWindow201";
            const bool last = page == "HelpWindow12" || page == "HelpWindow209";
            QStringList browsing;
            if (!first)
                browsing << "Back";
            browsing << "Close";
            if (!last)
                browsing << "Next";
            QTest::addRow("%s browsing", qPrintable(page)) << page << 0 << browsing;
            QTest::addRow("%s as help", qPrintable(page)) << page << 7 << QStringList{"Close"};
        }
    }
    void openRuleOnEveryPage()
    {
        QFETCH(QString, page);
        QFETCH(int, N);
        // The Open rule reads Module1.N, so it must be set before the page opens.
        Module1.N = N;
        QVERIFY(ShowHelpWindow(page));
        ExamplePage* p = existingExamplePage(page);
        QVERIFY(p && p->isVisible());
        QCOMPARE(p->pageName(), page);
        // Integer pages are 450 by 428; whole-number pages are 500 by 428, except HelpWindow203 at
        // 499.
        QCOMPARE(p->surface()->size(), QSize(whole(page) ? (page == "HelpWindow203" ? 499 : 500) : 450, 428));
        QTEST(shownButtons(p), "shown");
        // Close sits at y 404, 52 by 18; its x is 371 on whole-number pages, 333 on HelpWindow12
        // and 330 on the other integer pages.
        QCOMPARE(button(p, "CButton")->geometry(), QRect(whole(page) ? 371 : page == "HelpWindow12" ? 333 : 330,
                                                          404, 52, 18));
        QCOMPARE(button(p, "NextButton") != nullptr, !whole(page) && page != "HelpWindow12");

        Module1.N = N == 0 ? 7 : 0;  // read once, at opening
        QTest::keyClick(p, Qt::Key_Return);
        QCOMPARE(existingExamplePage(page) == nullptr, N != 0);  // Return presses "Close" in help only
    }

    void chainsWalkForwardAndBack_data()
    {
        QTest::addColumn<QStringList>("chain");
        QTest::newRow("integers") << IntegerChain;
        QTest::newRow("whole numbers") << WholeChain;
    }
    // Walks the chain with each page's Next, then back with its Back, checking that each step
    // closes the page left and leaves only the one reached. The Revision4 opener is replaced by a
    // counter so the integer chain's last Back can be seen without opening the lesson; it is
    // cleared again at the end.
    void chainsWalkForwardAndBack()
    {
        QFETCH(QStringList, chain);
        int revision4 = 0;
        RegisterHelpWindow("Revision4", [&] { ++revision4; });
        const auto step = [&](const QString& from, const QString& to, bool forward) {
            ExamplePage* p = existingExamplePage(from);
            QVERIFY(p);
            // nextButtonName and backButtonName give the page's own names, so one step works for
            // both chains.
            QAbstractButton* b = button(p, forward ? p->nextButtonName() : p->backButtonName());
            QVERIFY(b && isVisibleFlag(b));
            push(b);
            QVERIFY(!existingExamplePage(from));
            QCOMPARE(openPages(), QStringList{to});
        };
        ShowHelpWindow(chain.first());
        // For the 17 integer pages this is 16 steps each way; for the 9 whole-number pages, 8.
        for (qsizetype i = 0; i + 1 < chain.size(); ++i)
            step(chain[i], chain[i + 1], true);
        for (qsizetype i = chain.size() - 1; i > 0; --i)
            step(chain[i], chain[i - 1], false);

        ExamplePage* first = existingExamplePage(chain.first());
        if (chain == IntegerChain) {
            push(button(first, "BackButton"));  // page 1 leads back to the last lesson
            QCOMPARE(revision4, 1);
            QCOMPARE(openPages(), QStringList{});
        } else {
            QVERIFY(!isVisibleFlag(button(first, "BButton")));
            push(button(first, "BButton"));  // never shown; it only closes the page
            QCOMPARE(openPages(), QStringList{});
        }
        RegisterHelpWindow("Revision4", nullptr);
    }

    // Opened with N 3 the page is help and shows Close alone; a second open with N 0 must return
    // the same object, unchanged.
    void oneOpenPagePerClassKeepsItsOpeningState()
    {
        Module1.N = 3;
        ShowHelpWindow("HelpWindow2");
        ExamplePage* help = existingExamplePage("HelpWindow2");
        Module1.N = 0;
        ShowHelpWindow("HelpWindow2");  // already open: brought forward, Open rule not run again
        QCOMPARE(existingExamplePage("HelpWindow2"), help);
        QCOMPARE(shownButtons(help), QStringList{"Close"});

        // "Next" on a browsing page meets the open help page and leaves it as it is.
        ShowHelpWindow("HelpWindow1");
        // Next from HelpWindow1 closes it and finds HelpWindow2 already open, so only that page
        // remains and it keeps its help buttons.
        push(button(existingExamplePage("HelpWindow1"), "NextButton"));
        QCOMPARE(openPages(), QStringList{"HelpWindow2"});
        QCOMPARE(existingExamplePage("HelpWindow2"), help);
        QCOMPARE(shownButtons(help), QStringList{"Close"});

        // Closed, it is forgotten at once and built afresh next time.
        QPointer<ExamplePage> old = help;
        push(button(help, "CButton"));
        QVERIFY(!existingExamplePage("HelpWindow2"));
        ShowHelpWindow("HelpWindow2");
        QVERIFY(existingExamplePage("HelpWindow2") != old.data());
        // With N still 0 the rebuilt page runs the Open rule again and shows the browsing buttons.
        QCOMPARE(shownButtons(existingExamplePage("HelpWindow2")), (QStringList{"Back", "Close", "Next"}));
    }

    void startUpRoutesEveryHelpCodeToItsPage()
    {
        // Clearing the registration makes the next ShowHelpWindow succeed only if startUp
        // registers HelpWindow1 again.
        RegisterHelpWindow("HelpWindow1", nullptr);  // start-up registers them again
        std::unique_ptr<Application> app = startUp();
        QVERIFY(ShowHelpWindow("HelpWindow1"));
        closeAllPages();
        Module1.N = 4;
        // With N 4, each help code opened with the flag false must open exactly the page
        // HelpWindowName names for it, and nothing else.
        for (int w : HelpCodes()) {
            QVERIFY(ShowHelp(w, false));
            QCOMPARE(openPages(), QStringList{HelpWindowName(w, false)});
            closeAllPages();
        }
        Module1.N = 0;
        // With N 0 and the flag true, code 0 leads to HelpWindow201, the first whole-number page.
        QVERIFY(ShowHelp(0, true));
        QCOMPARE(openPages(), QStringList{"HelpWindow201"});
        closeAllPages();

        // The practice window's help button on a two-term sum: page 1, "Close" only, default.
        Module1.N = 1;
        Module1.w = 1;
        push(existing<Window1>()->control<QAbstractButton>("HelpButton"));
        ExamplePage* p = existingExamplePage("HelpWindow1");
        QVERIFY(p);
        QCOMPARE(shownButtons(p), QStringList{"Close"});
        QTest::keyClick(p, Qt::Key_Return);
        QVERIFY(!existingExamplePage("HelpWindow1"));

        Module1.switch_ = 1;
        quitApplication(0);
        app.reset();
        QTest::qWait(0);
    }

    // Checks page 1 against fixed figures from its data: 29 texts, 5 separators, and the place,
    // text, colour and font of a few of them.
    void pageOneIsBuiltFromItsData()
    {
        ShowHelpWindow("HelpWindow1");
        ExamplePage* p = existingExamplePage("HelpWindow1");
        QCOMPARE(p->windowTitle(), QString("Tavrenix"));
        QCOMPARE(p->findChildren<StaticText*>().size(), 29);
        QCOMPARE(p->findChildren<QFrame*>(QRegularExpression("^Separator")).size(), 5);
        auto* worked = p->control<StaticText>("StaticText7");
        QCOMPARE(worked->geometry().topLeft(), QPoint(23, 217));
        QCOMPARE(worked->text(), QString("-3 - (+5) = -3 - 5\r              = -(3 + 5)\r              = -8    (Answer)"));
        QCOMPARE(worked->wrappedLines().size(), 3);
        auto* note = p->control<StaticText>("StaticText15");
        QCOMPARE(note->geometry().topLeft(), QPoint(318, 27));
        QCOMPARE(note->textColor(), QColor(0x18, 0x22, 0xCD));
        QVERIFY(p->control<StaticText>("StaticText14")->font().bold());
        QCOMPARE(p->control("Separator5")->geometry(), QRect(13, 334, 424, 1));
    }

    // Notes may reach over the button row: a click there still reaches the button.
    void textsLetClicksThroughToButtons()
    {
        // A minimal page whose text Over lies at 200, 395 and is 240 by 30. On a 450-wide integer
        // page Close spans x 330 to 382 and y 404 to 422, inside Over's 200 to 440 and 395 to 425,
        // so the two overlap.
        PageData data = parsePage("page\tTest\tinteger\t450\t428\t-\t-\n"
                                  "text\tOver\t200\t395\t240\t30\tHelvetica 12\t\tA note over the buttons\n");
        QCOMPARE(data.errors, QStringList{});
        auto* page = new ExamplePage(data);
        page->setUp();
        QAbstractButton* close = button(page, "CButton");
        QVERIFY(page->control("Over")->geometry().intersects(close->geometry()));
        // childAt at the button's centre must be the button itself, so the button lies above the
        // text.
        QCOMPARE(page->surface()->childAt(close->geometry().center()), close);
        QPointer<ExamplePage> alive = page;
        QVERIFY(QTest::qWaitForWindowExposed(page));
        QTest::mouseClick(page->windowHandle(), Qt::LeftButton, {},
                          page->surface()->mapTo(page, close->geometry().center()));
        // The QPointer empties once the page is destroyed; QTRY_VERIFY keeps processing events
        // until then, so a click stopped by the text would fail here.
        QTRY_VERIFY(!alive);
    }
};

QTEST_MAIN(TestExamplePages)
#include "test_example_pages.moc"
