// The worked-example pages as windows: the Open rule on every page, the two chains,
// one page per class, help routing from start-up, and page 1 as built.
#include "app/application.h"
#include "worked_examples/example_page.h"
#include "worked_examples/example_pages.h"
#include "common/house_style.h"
#include "practice/help_routing.h"
#include "practice/practice_window.h"
#include "qtlayer/controls.h"
#include "qtlayer/window.h"
#include "sums/module1.h"
#include "testing/test_main.h"

using namespace tav;

namespace {

// The chains in their order, written out here rather than taken from the code under test.
const QStringList IntegerChain{"HelpWindow1",  "HelpWindow2",  "HelpWindow3",  "HelpWindow4",  "HelpWindow4a",
                               "HelpWindow4b", "HelpWindow4c", "HelpWindow4d", "HelpWindow5",  "HelpWindow5a",
                               "HelpWindow6",  "HelpWindow7",  "HelpWindow8",  "HelpWindow9",  "HelpWindow10",
                               "HelpWindow11", "HelpWindow12"};
const QStringList WholeChain{"HelpWindow201", "HelpWindow202", "HelpWindow203", "HelpWindow204", "HelpWindow205",
                             "HelpWindow206", "HelpWindow207", "HelpWindow208", "HelpWindow209"};

// True only for pages of the whole-number chain; the window-size and "Close" position checks below
// branch on it.
bool whole(const QString& page) { return WholeChain.contains(page); }

// Looks a button up by object name. The Next check below expects null where a page has no such
// control, so callers test the pointer before use.
QAbstractButton* button(ExamplePage* page, const QString& name) { return page->control<QAbstractButton>(name); }

// Names of the buttons shown, in the order Back, Close, Next.
QStringList shownButtons(ExamplePage* page)
{
    QStringList shown;
    for (const char* name : {"BackButton", "BButton", "CButton", "NextButton", "NButton"})
        if (QAbstractButton* b = button(page, name); b && isVisibleFlag(b))
            shown << b->text();
    return shown;
}

// Probes every page of both chains and returns the open ones in chain order. Tests use this to
// show that only the expected page is open, not merely that it exists.
QStringList openPages()
{
    QStringList open;
    for (const QString& name : IntegerChain + WholeChain)
        if (existingExamplePage(name))
            open << name;
    return open;
}

// Closes whatever is open so that no page survives into the next test. Otherwise the
// one-page-per-class rule would hand a later test a page still in its old opening state.
void closeAllPages()
{
    for (const QString& name : IntegerChain + WholeChain)
        if (ExamplePage* p = existingExamplePage(name))
            p->close();
    // Lets the events queued by the closings run before the caller checks which pages are left.
    QTest::qWait(0);
}

} // namespace

class TestExamplePages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerExamplePages(); }
    void init() { resetSharedState(); }
    // Runs after every test function, including failed ones, so each starts with no page open.
    void cleanup() { closeAllPages(); }

    // Each page gets two rows: N 0 for browsing and N 7 for help. Browsing shows Back except on
    // HelpWindow201, and Next except on the two chain ends. HelpWindow201 expects {"Close",
    // "Next"}, HelpWindow12 expects {"Back", "Close"}, and HelpWindow1 keeps Back. As help, every
    // page shows "Close" alone.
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
        // Must be set before opening: a nonzero N makes the page open as help.
        Module1.N = N;
        QVERIFY(ShowHelpWindow(page));
        ExamplePage* p = existingExamplePage(page);
        QVERIFY(p && p->isVisible());
        QCOMPARE(p->pageName(), page);
        // Whole-number pages are 500 by 428, except HelpWindow203 at 499 wide; integer pages are
        // 450 by 428.
        QCOMPARE(p->surface()->size(), QSize(whole(page) ? (page == "HelpWindow203" ? 499 : 500) : 450, 428));
        QTEST(shownButtons(p), "shown");
        // "Close" sits at y 404, 52 by 18. Its x is 371 on whole-number pages, 333 on HelpWindow12
        // and 330 on the other integer pages.
        QCOMPARE(button(p, "CButton")->geometry(), QRect(whole(page) ? 371 : page == "HelpWindow12" ? 333 : 330,
                                                          404, 52, 18));
        // Only integer pages before HelpWindow12 build a NextButton; whole-number pages use
        // NButton instead.
        QCOMPARE(button(p, "NextButton") != nullptr, !whole(page) && page != "HelpWindow12");
        // As help, "Close" is drawn as the default button: the one Return presses.
        QCOMPARE(static_cast<QPushButton*>(button(p, "CButton"))->isDefault(), N != 0);

        // Swaps N to the opposite mode after opening. If the page read N again, Return would act
        // the other way and the check below would fail.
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
    void chainsWalkForwardAndBack()
    {
        QFETCH(QStringList, chain);
        // Counts calls to the handler registered for Revision4, so Back from HelpWindow1 can be
        // seen without opening that window.
        int revision4 = 0;
        RegisterHelpWindow("Revision4", [&] { ++revision4; });
        // Each move must close the page left and leave only the target open: pages replace one
        // another and never stack. The button names are asked of the page, so the same step works
        // with either naming scheme.
        const auto step = [&](const QString& from, const QString& to, bool forward) {
            ExamplePage* p = existingExamplePage(from);
            QVERIFY(p);
            QAbstractButton* b = button(p, forward ? p->nextButtonName() : p->backButtonName());
            QVERIFY(b && isVisibleFlag(b));
            push(b);
            QVERIFY(!existingExamplePage(from));
            QCOMPARE(openPages(), QStringList{to});
        };
        ShowHelpWindow(chain.first());
        // Walks to the end and back again; the 17 integer pages take 16 steps each way.
        for (qsizetype i = 0; i + 1 < chain.size(); ++i)
            step(chain[i], chain[i + 1], true);
        for (qsizetype i = chain.size() - 1; i > 0; --i)
            step(chain[i], chain[i - 1], false);

        ExamplePage* first = existingExamplePage(chain.first());
        // After the walk back, only the chain's first page is open.
        if (chain == IntegerChain) {
            push(button(first, "BackButton"));  // page 1 leads back to the last lesson
            QCOMPARE(revision4, 1);
            QCOMPARE(openPages(), QStringList{});
        } else {
            // On HelpWindow201 the BButton exists but stays hidden. Pushing it anyway shows that
            // it closes the page without opening another.
            QVERIFY(!isVisibleFlag(button(first, "BButton")));
            push(button(first, "BButton"));  // never shown; it only closes the page
            QCOMPARE(openPages(), QStringList{});
        }
        // Unregisters the counter, because the lambda holds a reference to a local that dies when
        // this test returns.
        RegisterHelpWindow("Revision4", nullptr);
    }

    void oneOpenPagePerClassKeepsItsOpeningState()
    {
        // A nonzero N opens HelpWindow2 as help, showing only "Close".
        Module1.N = 3;
        ShowHelpWindow("HelpWindow2");
        ExamplePage* help = existingExamplePage("HelpWindow2");
        Module1.N = 0;
        ShowHelpWindow("HelpWindow2");  // already open: brought forward, Open rule not run again
        QCOMPARE(existingExamplePage("HelpWindow2"), help);
        QCOMPARE(shownButtons(help), QStringList{"Close"});

        // "Next" on a browsing page meets the open help page and leaves it as it is.
        ShowHelpWindow("HelpWindow1");
        // Next on HelpWindow1 closes it and meets the already-open HelpWindow2. That page keeps
        // the same instance and its help-only buttons.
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
        // With N 0, the rebuilt page runs the Open rule afresh and shows browsing buttons.
        QCOMPARE(shownButtons(existingExamplePage("HelpWindow2")), (QStringList{"Back", "Close", "Next"}));
    }

    // The pages are exactly the windows of the codes the generators write (those codes are
    // checked against seeded generator runs in the help routing test).
    void everyPageIsTheWindowOfAWrittenCode()
    {
        // Collects the window each written help code routes to. The set holds each name once even
        // if several codes share a page.
        QSet<QString> routed;
        for (int w : HelpCodes())
            routed << HelpWindowName(w, false);
        const QStringList& pages = examplePageNames();
        QCOMPARE(routed, QSet<QString>(pages.begin(), pages.end()));
        // Equal sets alone would allow repeated names in examplePageNames; equal sizes as well
        // rule that out.
        QCOMPARE(pages.size(), routed.size());
    }

    void startUpRoutesEveryHelpCodeToItsPage()
    {
        // Unregisters HelpWindow1 first, so the successful ShowHelpWindow after start-up proves
        // that start-up registered it again.
        RegisterHelpWindow("HelpWindow1", nullptr);  // start-up registers them again
        std::unique_ptr<Application> app = startUp();
        QVERIFY(ShowHelpWindow("HelpWindow1"));
        closeAllPages();
        Module1.N = 4;
        // Each code must open exactly its own page and nothing else, and that page is closed
        // before the next code.
        for (int w : HelpCodes()) {
            QVERIFY(ShowHelp(w, false));
            QCOMPARE(openPages(), QStringList{HelpWindowName(w, false)});
            closeAllPages();
        }
        Module1.N = 0;
        // With N 0, code 0 and the second argument true must open HelpWindow201.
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
        // On a help-opened page "Close" is the default button, so Return closes it.
        QTest::keyClick(p, Qt::Key_Return);
        QVERIFY(!existingExamplePage("HelpWindow1"));

        // Quits and destroys the started application, then lets its queued events run, so the next
        // test starts without it.
        Module1.switch_ = 1;
        quitApplication(0);
        app.reset();
        QTest::qWait(0);
    }

    // HelpWindow1 as built must match its data: 29 texts, 5 separators, and the boxes, colour,
    // bold font and separator geometry checked below.
    void pageOneIsBuiltFromItsData()
    {
        ShowHelpWindow("HelpWindow1");
        ExamplePage* p = existingExamplePage("HelpWindow1");
        QCOMPARE(p->windowTitle(), QString("Tavrenix"));
        QCOMPARE(p->findChildren<StaticText*>().size(), 29);
        QCOMPARE(p->findChildren<QFrame*>(QRegularExpression("^Separator")).size(), 5);
        auto* worked = p->control<StaticText>("StaticText7");
        QCOMPARE(worked->box().topLeft(), QPoint(23, 217));
        QCOMPARE(worked->text(), QString("-3 - (+5) = -3 - 5\r              = -(3 + 5)\r              = -8    (Answer)"));
        // The text holds two '\r' breaks, so exactly 3 drawn lines means no further wrapping
        // happened.
        QCOMPARE(worked->wrappedLines().size(), 3);
        auto* note = p->control<StaticText>("StaticText15");
        QCOMPARE(note->box().topLeft(), QPoint(318, 27));
        QCOMPARE(note->textColor(), HouseBlue);
        QVERIFY(p->control<StaticText>("StaticText14")->font().bold());
        QCOMPARE(p->control("Separator5")->geometry(), QRect(13, 334, 424, 1));
    }

    // Runs of spaces (and missing ones) that the pages set on purpose are drawn as written:
    // not collapsed, not broken at, each space taking its room.
    void pinnedSpacingIsDrawn_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("element");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("drawn");
        const QString s25(25, ' '), s31(31, ' '), s34(34, ' '), s65(65, ' ');
        const struct {
            const char* page;
            const char* element;
            int line;
            QString drawn;
        } rows[] = {
            {"HelpWindow6", "StaticText5", 1, s25 + "= 56 + 5  "},
            {"HelpWindow6", "StaticText5", 2, s25 + "= 61 (Answer)"},
            {"HelpWindow6", "StaticText6", 0, "5 x (-5 + 9) - 8 = 5 x (+ 4) - 8"},
            {"HelpWindow6", "StaticText17", 2, s31 + "= 10 -  32"},
            {"HelpWindow6", "StaticText22", 0, "[Total of the losses.  -15 - 10 = -(15 + 10) = -25]"},
            {"HelpWindow7", "StaticText13", 1, QString(19, ' ') + "= 2 x (- 13)"},
            {"HelpWindow8", "StaticText1", 1, s34 + "= 13  (Answer)"},
            {"HelpWindow8", "StaticText17", 0, "[More gain (+), less loss (-) will result in gains (+).] "},
            {"HelpWindow8", "StaticText17", 1, "[ -5 + 18 = 18 - 5 = 13]"},
            {"HelpWindow9", "StaticText4", 4, "= 18       (Answer)"},
            {"HelpWindow10", "StaticText3", 0, "[Remove brackets:  +(-8) = -8;  -(-5) = +5.]"},
            {"HelpWindow10", "StaticText14", 4, "= - 43       (Answer)"},
            {"HelpWindow11", "StaticText7", 1, "     -21 + 11 = -10.]"},
            {"HelpWindow12", "StaticText4", 1, "= 29 + [13 -(-7)] x 4"},
            {"HelpWindow12", "StaticText14", 6, "= -57       (Answer)"},
            {"HelpWindow205", "StaticText18", 1,
             "         Brackets --> Of --> Division or Multiplication --> Addition or Subtraction."},
            {"HelpWindow206", "StaticText18", 2, ""},
            {"HelpWindow206", "StaticText18", 4, s65 + "Or only multiplication and division."},
            {"HelpWindow207", "StaticText7", 2, "= 64  (Answer)"},
            {"HelpWindow208", "StaticText7", 1, "= 200  (Answer)"},
            {"HelpWindow209", "StaticText6", 4, "= 112   (Answer)"},
        };
        for (const auto& row : rows)
            QTest::addRow("%s.%s line %d", row.page, row.element, row.line)
                << QString(row.page) << QString(row.element) << row.line << row.drawn;
    }
    void pinnedSpacingIsDrawn()
    {
        QFETCH(QString, page);
        QFETCH(QString, element);
        QFETCH(int, line);
        QFETCH(QString, drawn);
        ShowHelpWindow(page);
        auto* text = existingExamplePage(page)->control<StaticText>(element);
        QVERIFY(text);
        const QStringList lines = text->wrappedLines();
        // One more line than there are '\r' breaks: two breaks must give 3 lines. Any extra line
        // means something wrapped.
        QCOMPARE(lines.size(), text->text().count('\r') + 1);  // no line wraps
        // value() returns an empty string for an index past the end, so a short text fails this
        // comparison instead of crashing.
        QCOMPARE(lines.value(line), drawn);

        // simplified() trims both ends and squeezes each inner run to one space. "= 10 -  32"
        // after 31 spaces is 41 characters but 9 simplified, so 32 were dropped. The drawn line
        // must be at least 32 space advances wider, less 1 px for rounding.
        const QString collapsed = drawn.simplified();
        const qsizetype dropped = drawn.size() - collapsed.size();
        const QFontMetrics metrics(text->font());
        QCOMPARE_GE(metrics.horizontalAdvance(drawn) - metrics.horizontalAdvance(collapsed),
                    int(dropped) * metrics.horizontalAdvance(' ') - 1);
    }

    // The leading spaces alone bring each step's "=" under the first line's "=" (integer
    // workings), each step's figures under the sum's after "Evaluate " (whole-number
    // workings), and "only" under "only" in the closing rule, to less than a space.
    void workingsLineUpBySpaces_data()
    {
        QTest::addColumn<QString>("page");
        for (const char* page : {"HelpWindow6", "HelpWindow7", "HelpWindow8", "HelpWindow205", "HelpWindow206",
                                 "HelpWindow207", "HelpWindow208", "HelpWindow209"})
            QTest::newRow(page) << QString(page);
    }
    void workingsLineUpBySpaces()
    {
        QFETCH(QString, page);
        ShowHelpWindow(page);
        ExamplePage* p = existingExamplePage(page);
        // The pixel x at which a line's character number upTo starts: the widget's x plus the
        // advance of the text before it.
        const auto x = [](StaticText* t, const QString& line, qsizetype upTo) {
            return t->x() + QFontMetrics(t->font()).horizontalAdvance(line.left(upTo));
        };
        int checked = 0;
        const QList<StaticText*> texts = p->findChildren<StaticText*>();
        for (qsizetype i = 0; i < texts.size(); ++i) {
            StaticText* t = texts[i];
            const QStringList lines = t->wrappedLines();
            const QString where = page + "." + t->objectName();
            // Takes the text that follows in findChildren order as the steps. The figures after
            // its "= " must start within 3 px of the figures after "Evaluate ".
            if (t->text().startsWith("Evaluate ") && i + 1 < texts.size()) {
                StaticText* steps = texts[i + 1];
                QVERIFY2(qAbs(x(steps, "= ", 2) - x(t, "Evaluate ", 9)) <= 3, qPrintable(where));
                ++checked;
            } else if (t->text().startsWith("Decide on") && lines.size() == 5) {
                const int only = x(t, lines[3], lines[3].indexOf("only"));
                QVERIFY2(qAbs(x(t, lines[4], lines[4].indexOf("only")) - only) <= 3, qPrintable(where));
                ++checked;
            } else if (lines.size() > 1 && lines[0].contains(" = ") && lines[1].startsWith(' ')) {
                for (const QString& step : lines.mid(1))
                    QVERIFY2(qAbs(x(t, step, step.indexOf('=')) - x(t, lines[0], lines[0].indexOf('='))) <= 3,
                             qPrintable(where + ": " + step));
                ++checked;
            }
        }
        // Requires at least two matches, so a page whose texts fit none of the patterns cannot
        // pass without checking anything.
        QVERIFY(checked >= 2);
    }

    // Where a page builds "Next" among its elements, the texts built after it lie over it
    // and those built before it under it; "Close" and "Back" are built first.
    void nextButtonIsBuiltInItsPlace_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("builtBefore");
        QTest::addColumn<QString>("builtAfter");
        QTest::newRow("page 8") << "HelpWindow8" << "StaticText19" << "StaticText20";
        QTest::newRow("page 9, last") << "HelpWindow9" << "StaticText16" << "";
        QTest::newRow("page 10") << "HelpWindow10" << "StaticText16" << "StaticText1";
        QTest::newRow("page 11") << "HelpWindow11" << "StaticText16" << "StaticText1";
    }
    void nextButtonIsBuiltInItsPlace()
    {
        QFETCH(QString, page);
        ShowHelpWindow(page);
        QStringList order;
        // Children are listed in the order they were added, and Qt draws later sibling widgets
        // over earlier ones. Build order is therefore stacking order.
        for (QObject* child : existingExamplePage(page)->surface()->children())
            if (child->isWidgetType())
                order << child->objectName();
        // indexOf gives -1 if NextButton is missing. value() then yields empty strings, which fail
        // every row except the empty builtAfter expected when Next is built last.
        const qsizetype next = order.indexOf("NextButton");
        QCOMPARE(order.mid(0, 2), (QStringList{"CButton", "BackButton"}));
        QTEST(order.value(next - 1), "builtBefore");
        QTEST(order.value(next + 1), "builtAfter");
    }

    // Notes may reach over the button row: a click there still reaches the button.
    void textsLetClicksThroughToButtons()
    {
        // A one-page document parsed from tab-separated rows. Its single text has the box 200,
        // 395, 240 by 30, which reaches over the button row at y 404.
        PageData data = parsePage("page\tTest\tinteger\t450\t428\t-\t-\n"
                                  "text\tOver\t200\t395\t240\t30\tHelvetica 12\t\tA note over the buttons\n");
        QCOMPARE(data.errors, QStringList{});
        auto* page = new ExamplePage(data);
        page->setUp();
        QAbstractButton* close = button(page, "CButton");
        QVERIFY(page->control("Over")->geometry().intersects(close->geometry()));
        // The note overlaps "Close" on screen, yet the widget found under the button's centre must
        // be the button itself.
        QCOMPARE(page->surface()->childAt(close->geometry().center()), close);
        QPointer<ExamplePage> alive = page;
        // A real mouse click needs the window on screen first. QTRY_VERIFY then waits until the
        // click on "Close" has destroyed the page.
        QVERIFY(QTest::qWaitForWindowExposed(page));
        QTest::mouseClick(page->windowHandle(), Qt::LeftButton, {},
                          page->surface()->mapTo(page, close->geometry().center()));
        QTRY_VERIFY(!alive);
    }
};

TAVRENIX_TEST_MAIN(TestExamplePages)
#include "test_example_pages.moc"
