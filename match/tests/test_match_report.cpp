// The match report printed to PDF through the print seam and read back as a reader sees
// it: a section per player, player 2's on a new page, both results and the winner line.
#include "match_fixture.h"
#include "match/match_report.h"
#include "practice/tests/report_pdf.h"
#include "testing/test_main.h"

using namespace tav;
using namespace tav::test;

namespace {
// The pages of the PDF as pdftotext lays them out, blanks run together.
QList<QStringList> LayoutPages(const QString& pdf)
{
    // Runs pdftotext in layout mode to stdout. If it has not finished within 20 seconds, no pages
    // are returned.
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    if (!p.waitForFinished(20000))
        return {};
    QList<QStringList> pages;
    // Pages are split on form feeds, and blank lines are dropped. Pages left with no lines are
    // skipped, so a trailing form feed adds no page.
    for (const QString& page : QString::fromUtf8(p.readAllStandardOutput()).split('\f')) {
        QStringList lines;
        for (const QString& line : page.split('\n'))
            if (!line.trimmed().isEmpty())
                lines << line.simplified();
        if (!lines.isEmpty())
            pages << lines;
    }
    return pages;
}

// Row numbers ("12.") of a page, top to bottom.
QList<int> RowNumbers(const QStringList& page)
{
    // Only lines containing "Your answer:" count as rows. The number is the text before the first
    // dot, so "12. 3 + 4 ..." gives 12.
    QList<int> numbers;
    for (const QString& line : page)
        if (line.contains("Your answer:"))
            numbers << line.section('.', 0, 0).toInt();
    return numbers;
}

// Sets just name, right count and turn count, which is all the winner checks here need.
Window2::Player Scored(const QString& name, int right, int turns)
{
    Window2::Player p;
    p.Name = name;
    p.Score = right;
    p.Sn = turns;
    return p;
}
} // namespace

// Each slot gets a fresh fixture and a report printer stub; cleanup releases the printer before
// the fixture.
class MatchReportTest : public QObject {
    Q_OBJECT
    std::unique_ptr<MatchFixture> f;
    std::unique_ptr<ReportPrinterStub> printer;
    Window2& w() { return f->w(); }
    QString message(int k) { return f->side(k).message->text(); }

    // Ann (class 7B) takes sums 1 and 4 and gets one right; Bob takes sums 2, 3 and 5
    // and gets two right.
    void playShortMatch()
    {
        // The deal traced: Start gives sum 1 to Ann and sum 2 to Bob. Bob's Continue then takes 3,
        // Ann's takes 4 and Bob's takes 5.
        f->handOver(1, "Ann", false, "7B");
        f->nameSecondPlayer("Bob");
        push(w().button("StartButton"));
        f->answerRight(1);
        f->answerRight(2);
        f->next(2);
        f->answerRight(2);
        f->next(1);
        f->answerWrong(1);
        f->next(2);
        f->answerWrong(2);
    }

private slots:
    void init()
    {
        f = std::make_unique<MatchFixture>();
        printer = std::make_unique<ReportPrinterStub>();
    }
    void cleanup()
    {
        printer.reset();
        f.reset();
    }

    void winnerByRightAnswersAlone_data()
    {
        QTest::addColumn<int>("right1");
        QTest::addColumn<int>("turns1");
        QTest::addColumn<int>("right2");
        QTest::addColumn<int>("turns2");
        QTest::addColumn<QString>("line");
        // Only right counts decide the winner. 7 of 10 against 7 of 9 is a draw despite the
        // different percentages, and 8 of 12 beats 7 of 7.
        QTest::newRow("equal counts, other percentages") << 7 << 10 << 7 << 9 << "Winner: Draw (No Winner)";
        QTest::newRow("more right, lower percentage") << 8 << 12 << 7 << 7 << "Winner: Ann";
        QTest::newRow("player 2 ahead") << 0 << 1 << 1 << 1 << "Winner: Bob";
    }
    void winnerByRightAnswersAlone()
    {
        QFETCH(int, right1);
        QFETCH(int, turns1);
        QFETCH(int, right2);
        QFETCH(int, turns2);
        QTEST(WinnerLine(Scored("Ann", right1, turns1), Scored("Bob", right2, turns2)), "line");
    }

    void reportHasASectionPerPlayer()
    {
        playShortMatch();
        QVERIFY(f->shown("PrintButton"));
        push(w().button("PrintButton"));
        QVERIFY(printer->printed());

        const QList<QStringList> pages = LayoutPages(printer->pdfPath());
        // In this short match each section fits on one page, Ann's first and Bob's second.
        QCOMPARE(pages.size(), 2);
        const QStringList& ann = pages[0];
        const QStringList& bob = pages[1];
        QCOMPARE(ann[0], QString("Name: Ann"));
        QCOMPARE(ann[1], QString("Tavrenix Type: Addition and Subtraction (Average) Date: 13/12/2025 Class: 7B"));
        QCOMPARE(ann[2], QString("Evaluate."));
        QCOMPARE(bob[0], QString("Name: Bob"));
        QCOMPARE(bob[1], QString("Tavrenix Type: Addition and Subtraction (Average) Date: 13/12/2025"));
        // Each section numbers its own turns, showing the sums the player was given.
        QCOMPARE(RowNumbers(ann), QList<int>({1, 2}));
        QCOMPARE(RowNumbers(bob), QList<int>({1, 2, 3}));
        const int bobsSums[] = {2, 3, 5};
        for (int t = 0; t < 3; ++t) {
            // Bob's rows follow the three header lines. The comparison drops every blank, because
            // layout spacing around "=" and "Your answer:" varies.
            const QString row = bob[3 + t];
            QVERIFY2(row.startsWith(QString::number(t + 1) + ". " + Module1.Q1[bobsSums[t]].simplified()),
                     qPrintable(row));
            const QString answers = "=" + Module1.Ans1[bobsSums[t]] + "Youranswer:" + Module1.YA[bobsSums[t]];
            QVERIFY2(QString(row).remove(' ').contains(QString(answers).remove(' ')), qPrintable(row));
        }
        const QString annLine = "Ann. RESULT: Sums done: 2; Sums correct: 1; Score: 10 (50/100 Marks).";
        const QString bobLine = "Bob. RESULT: Sums done: 3; Sums correct: 2; Score: 20 (66.7/100 Marks).";
        const QString legend = "Note: " + Module1.Tik + " = correct; " + Module1.Cros + " = wrong.";
        // Ann's page ends with the legend, her own result, Bob's result and the winner. Bob's page
        // ends with his own result first, then Ann's, then the winner.
        QCOMPARE(ann.mid(ann.size() - 4), QStringList({legend, annLine, bobLine, "Winner: Bob"}));
        QCOMPARE(bob.mid(bob.size() - 3), QStringList({bobLine, annLine, "Winner: Bob"}));

        // After printing, flag2 is 1 and Print stays visible but disabled. Continue is withdrawn,
        // and each message shows that player's percentage.
        QCOMPARE(Module1.flag2, 1);
        QVERIFY(f->shown("PrintButton") && !w().button("PrintButton")->isEnabled());
        QVERIFY(!f->shown("ContinueButton1") && !f->shown("ContinueButton2") && f->shown("QuitButton"));
        QCOMPARE(message(1), QString("Your Score: 50/100 Marks."));
        QCOMPARE(message(2), QString("Your Score: 66.7/100 Marks."));

        // Only while the button is disabled do the message lines point to the menu.
        w().PrintButton_MouseEnter();
        QCOMPARE(message(1), QString("Please print from the File Menu."));
        QCOMPARE(message(2), QString("Please print from the File Menu."));
        w().PrintButton_MouseExit();
        QCOMPARE(message(2), QString("Your Score: 66.7/100 Marks."));
    }

    void menuPrintsADrawAndLeavesTheButtonDisabled()
    {
        // Ann gets 1 of 1 and Bob 1 of 2. With equal right counts the menu's report names no
        // winner, even though the percentages differ.
        f->startMatch();
        f->answerRight(1);
        f->answerRight(2);
        f->next(2);
        f->answerWrong(2);
        f->app().Event_EnableMenuItems();
        QVERIFY(f->app().menu().item("FilePrint")->isEnabled());
        f->app()._FilePrint_Action();

        const QList<QStringList> pages = LayoutPages(printer->pdfPath());
        QCOMPARE(pages.size(), 2);
        for (const QStringList& page : pages)
            QCOMPARE(page.last(), QString("Winner: Draw (No Winner)"));
        QVERIFY(!w().button("PrintButton")->isEnabled());
        QCOMPARE(Module1.flag2, 1);
        // No further sums once a report is out.
        QVERIFY(!f->shown("ContinueButton1") && !f->shown("ContinueButton2"));
    }

    void cancelledDialogOffersTheButtonsAgain()
    {
        playShortMatch();
        printer->cancel = true;
        push(w().button("PrintButton"));
        // Cancelling prints nothing and leaves flag2 at 0. Print stays enabled, and Continue and
        // Quit come back.
        QVERIFY(!printer->printed());
        QCOMPARE(Module1.flag2, 0);
        QVERIFY(w().button("PrintButton")->isEnabled());
        QVERIFY(f->shown("ContinueButton1") && f->shown("ContinueButton2") && f->shown("QuitButton"));
        QCOMPARE(message(1), QString("Your Score: 50/100 Marks."));
        w().PrintButton_MouseEnter();  // enabled: the hover changes nothing
        QCOMPARE(message(1), QString("Your Score: 50/100 Marks."));

        // cancel is still set, so this dialog is cancelled too. With N made equal to MaxNo, the
        // Continue buttons are no longer offered.
        Module1.MaxNo = Module1.N;
        push(w().button("PrintButton"));
        QVERIFY(!f->shown("ContinueButton1") && !f->shown("ContinueButton2") && f->shown("QuitButton"));
    }

    // A full run of 200 sums: player 1's section runs over several pages, and player 2's
    // starts at the top of a page of its own.
    void longSectionsBreakPagesAndPlayerTwoStartsAfresh()
    {
        f->startMatch(2);
        for (int t = 0; Module1.N < 200; ++t) {
            // Player 1 takes two turns for each of player 2's, so Ann's section is the longer one.
            const int k = t % 3 == 2 ? 2 : 1;
            if (isVisibleFlag(f->side(k).ok))
                f->answerRight(k);
            f->next(k);
        }
        for (int k : {1, 2})
            if (isVisibleFlag(f->side(k).ok))
                f->answerWrong(k);
        push(w().button("PrintButton"));

        const QList<QStringList> pages = LayoutPages(printer->pdfPath());
        QList<int> ann, bob;
        int bobsFirstPage = -1;
        for (int i = 0; i < pages.size(); ++i) {
            // Every page starts with one player's name line, so each page belongs to exactly one
            // section.
            const bool isBob = pages[i][0] == "Name: Bob";
            QVERIFY(isBob || pages[i][0] == "Name: Ann");
            if (isBob && bobsFirstPage < 0) {
                bobsFirstPage = i;
                QCOMPARE(pages[i][2], QString("Evaluate."));
            }
            (isBob ? bob : ann) += RowNumbers(pages[i]);
        }
        // Bob's first page index above 1 means Ann's rows filled at least two pages. His page
        // repeats the "Evaluate." header as its third line.
        QVERIFY(bobsFirstPage > 1);
        QList<int> expectedAnn, expectedBob;
        for (int t = 1; t <= w().player(1).Sn; ++t)
            expectedAnn << t;
        for (int t = 1; t <= w().player(2).Sn; ++t)
            expectedBob << t;
        // Row numbers gathered across page breaks must run 1 to Sn with no gap or repeat in each
        // section.
        QCOMPARE(ann, expectedAnn);
        QCOMPARE(bob, expectedBob);
        // The last line of the whole report is the winner line computed from the real player
        // records.
        QCOMPARE(pages.last().last(), WinnerLine(w().player(1), w().player(2)));
    }
};

TAVRENIX_TEST_MAIN(MatchReportTest)
#include "test_match_report.moc"
