// The practice report printed to PDF and read back: header forms, rows with their marks,
// wraps, page breaks, the result block, and the printer's page as chosen in the dialog.
#include "report_pdf.h"
#include "practice/practice_report.h"
#include "common/report_layout.h"
#include "qtlayer/seams.h"
#include "sums/module1.h"
#include "testing/test_main.h"

using namespace tav;
using namespace tav::test;

namespace {
// Form with a class, used by most tests. Its topic, name and class feed the name line and both
// header lines checked below.
const PracticeReportForm Form{"Integers", "Ann Lee", "7B", "13/12/2025"};
// The same kind of form with an empty class. Its first-page header therefore has no class part and
// comes out equal to its continuation header.
const PracticeReportForm NoClass{"Whole Numbers", "Ann Lee", "", "13/12/2025"};
// Letter portrait with empty margins. init makes it the kept setup, so reports print on a
// 612-point-wide page unless a test replaces it; the x checks against 612 depend on this.
const QPageLayout LetterSetup(QPageSize(QPageSize::Letter), QPageLayout::Portrait, {});

// Row numbers ("12.") on a page, top to bottom.
QList<int> RowNumbers(const PdfPage& page)
{
    QList<int> numbers;
    // Matches a first word that is all digits followed by a dot, such as "12.". The raised index
    // line "9" has no dot and so never matches.
    static const QRegularExpression number(R"(^(\d+)\.$)");
    for (const QString& line : page.lines()) {
        // section(' ', 0, 0) keeps the text before the first blank, so "3. 3 + 1 = 4 Your answer:
        // 0 ✗" gives "3." and the capture 3. The line must also hold "Your answer:", so a row
        // counts only when its number and typed answer share one extracted line.
        const auto m = number.match(line.section(' ', 0, 0));
        if (m.hasMatch() && line.contains("Your answer:"))
            numbers << m.captured(1).toInt();
    }
    return numbers;
}

// Baseline of a word: the bottom of its box less the font's descent, near enough.
double Top(const PdfWord* w) { return w ? w->box.top() : -1; }
} // namespace

// Each test fills Module1 with a run, prints through ReportPrinterStub, and reads the stub's pages
// back as text lines and as word boxes measured in points from the page's top-left corner.
class PracticeReportTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test. Several tests replace the kept setup with narrow, strip or empty
    // layouts, so each test starts again from reset state and Letter.
    void init()
    {
        resetSharedState();
        KeptPageSetup() = LetterSetup;
    }

    // The type comes from Module1.L. The first-page line with a class has two blanks after the
    // topic and ends with the class. The continuation line and the line without a class have three
    // blanks and no class part. The tests pin these blanks exactly.
    void headerForms()
    {
        Module1.L = "Miscellaneous (Average)";
        const ReportHeader withClass = PracticeReportHeader(Form);
        QCOMPARE(withClass.nameLine, QString("Name: Ann Lee"));
        QCOMPARE(withClass.firstPageLine,
                 QString("Integers  Type: Miscellaneous (Average)    Date: 13/12/2025   Class: 7B"));
        QCOMPARE(withClass.continuationLine, QString("Integers   Type: Miscellaneous (Average)    Date: 13/12/2025"));
        const ReportHeader without = PracticeReportHeader(NoClass);
        QCOMPARE(without.firstPageLine, QString("Whole Numbers   Type: Miscellaneous (Average)    Date: 13/12/2025"));
        QCOMPARE(without.continuationLine, without.firstPageLine);
    }

    // The total is printed as h:m:s without zero padding. The average is total divided by sums,
    // rounded to a tenth, and split into minutes past 60 s. For example 453/6 = 75.5 gives "1 min.
    // 15.5 s.", 3725/1 gives "62 min. 5 s." and 10/3 = 3.33 gives "3.3 s.".
    void times_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<int>("sums");
        QTest::addColumn<QString>("line");
        QTest::newRow("seconds only") << 125.0 << 10 << "Total time: 0:2:5. Average time per sum: 12.5 s.";
        QTest::newRow("with minutes") << 453.0 << 6 << "Total time: 0:7:33. Average time per sum: 1 min. 15.5 s.";
        QTest::newRow("an hour") << 3725.0 << 1 << "Total time: 1:2:5. Average time per sum: 62 min. 5 s.";
        QTest::newRow("rounded to a tenth") << 10.0 << 3 << "Total time: 0:0:10. Average time per sum: 3.3 s.";
        QTest::newRow("no sums: no division") << 0.0 << 0 << "Total time: 0:0:0. Average time per sum: 0 s.";
    }
    // ComputeAverageTime runs after TotalSec and N are both set. Only the second result line, the
    // one with the times, is compared.
    void times()
    {
        QFETCH(double, total);
        QFETCH(int, sums);
        Module1.TotalSec = total;
        Module1.N = sums;
        ComputeAverageTime();
        QTEST(PracticeResultLines().at(1).text, "line");
    }

    // Six rows fit one Letter page. lines() joins words with single blanks, so the header's
    // doubled blanks read as one. The average 125/6 = 20.83 appears as 20.8 s.
    void rowsMarksAndResultBlock()
    {
        FillRun(6);
        Module1.TotalSec = 125;
        ReportPrinterStub stub;
        QVERIFY(PrintPracticeReport(Form));
        // The dialog is opened exactly once and is offered the kept Letter setup.
        QCOMPARE(stub.dialogs, 1);
        QCOMPARE(stub.offered.pageSize().id(), QPageSize::Letter);
        const QList<PdfPage> pages = stub.pages();
        QCOMPARE(pages.size(), 1);
        const QStringList lines = pages[0].lines();
        const QStringList expected{
            "Name: Ann Lee",
            "Integers Type: Addition and Subtraction (Average) Date: 13/12/2025 Class: 7B",
            "Evaluate.",
            "1. 1 + 1 = 2 Your answer: 2 \u2713",
            "9",  // the index of sum 2, raised above its line
            "2. 2 + 1 = 3 Your answer: 3 \u2713",
            "3. 3 + 1 = 4 Your answer: 0 \u2717",
            "4. 4 + 1 = 5 Your answer: 5 \u2713",
            "5. 5 + 1 = 6 Your answer: 6 \u2713 H",
            "6. 6 + 1 = 7 Your answer: 0 \u2717",
            "Note: \u2713 = correct; \u2717 = wrong.",
            "RESULT: Sums done: 6; Sums correct: 4; Score: 65/100 Marks.",
            "Total time: 0:2:5. Average time per sum: 20.8 s.",
            "('H' at the end of a row indicates that Help was used successfully.)",
        };
        QCOMPARE(lines, expected);

        // Positions: the name at the left margin, "H" at the right edge less 30, the legend
        // 18 below the last row.
        const PdfPage& p = pages[0];
        // The name starts at the 32-point left margin, and "H" starts 30 points in from the right
        // edge of 612. The tolerances allow for font metrics.
        QVERIFY(qAbs(p.word("Name:")->box.left() - 32) < 1);
        QVERIFY(qAbs(p.word("H")->box.left() - (612 - 30)) < 1);
        QVERIFY(qAbs(p.word("Note:")->box.bottom() - p.word("6.")->box.bottom() - 18) < 1.5);
    }

    // Page 1 is rendered at 144 dpi, so point coordinates are doubled to reach pixels. Each mark's
    // box must hold more than five strongly red pixels: red above 180, green and blue below 60.
    void tickAndCrossAreRed()
    {
        FillRun(3);
        ReportPrinterStub stub;
        QVERIFY(PrintPracticeReport(Form));
        const PdfPage page = stub.pages().at(0);
        const QImage img = stub.render(1, 144);
        const double scale = 144.0 / 72;
        for (const QString& mark : {QStringLiteral("\u2713"), QStringLiteral("\u2717")}) {
            const QRectF box = page.word(mark)->box;
            int red = 0;
            for (int x = int(box.left() * scale); x < int(box.right() * scale); ++x)
                for (int y = int(box.top() * scale); y < int(box.bottom() * scale); ++y) {
                    const QColor c = img.pixelColor(x, y);
                    red += c.red() > 180 && c.green() < 60 && c.blue() < 60;
                }
            QVERIFY2(red > 5, qPrintable(mark));
        }
        // The numbers stay black.
        const QRectF one = page.word("1.")->box;
        // Every pixel of "1." must have red less than 40 above green. White and black both pass
        // this, but any red tint fails.
        for (int x = int(one.left() * scale); x < int(one.right() * scale); ++x)
            for (int y = int(one.top() * scale); y < int(one.bottom() * scale); ++y)
                QVERIFY(img.pixelColor(x, y).red() - img.pixelColor(x, y).green() < 40);
    }

    // Printing moves Qp1dp[2] from 5 (the value left after a cancelled print) to 6 and places the
    // raised "9" at x 66. A second print made with flag2 set to 1 must leave both the offset and
    // the x unchanged, so the shift happens only once.
    void indicesMoveOnceAcrossCopies()
    {
        FillRun(3);
        ReportPrinterStub stub;
        QVERIFY(PrintPracticeReport(Form));
        QCOMPARE(Module1.Qp1dp[2], 6);
        QCOMPARE(Module1.Qp2dp[1], 1);
        const double first = stub.pages().at(0).word("9")->box.left();
        QVERIFY2(qAbs(first - 66) < 1, qPrintable(QString::number(first)));
        Module1.flag2 = 1;
        QVERIFY(PrintPracticeReport(Form));
        QCOMPARE(Module1.Qp1dp[2], 6);
        QCOMPARE(stub.pages().at(0).word("9")->box.left(), first);
    }

    void wrapsOnANarrowPage()
    {
        // Row 1 gets a fifteen-term sum and a twelve-digit answer, so neither fits beside the
        // number on a 260-point page.
        FillRun(3);
        Module1.Q1[1] = "1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1";
        Module1.Ans1[1] = "- 123456789012";
        Module1.YA[1] = "-123456789012";
        KeptPageSetup() =
            QPageLayout(QPageSize(QSizeF(260, 792), QPageSize::Point, "Narrow"), QPageLayout::Portrait, {});
        ReportPrinterStub stub;
        QVERIFY(PrintPracticeReport(NoClass));
        const PdfPage page = stub.pages().at(0);
        // Confirms the custom kept size reaches the printed page unchanged.
        QCOMPARE(page.size.width(), 260.0);
        // Row 1: the sum; the answer on the next line at x 105; the typed answer below at x 60.
        const PdfWord* number = page.word("1.");
        const PdfWord* equals = page.word("=");
        const PdfWord* typed = page.word("Your");
        QVERIFY(number && equals && typed);
        QVERIFY(qAbs(equals->box.left() - 105) < 1);
        QVERIFY(qAbs(equals->box.bottom() - number->box.bottom() - 14) < 1);
        QVERIFY(qAbs(typed->box.left() - 60) < 1);
        QVERIFY(qAbs(typed->box.bottom() - equals->box.bottom() - 14) < 1);
        // The next row follows 17 below the wrapped row's last line.
        QVERIFY(qAbs(page.word("2.")->box.bottom() - typed->box.bottom() - 17) < 1);
        // The header wraps within the page rather than running off it.
        for (const PdfWord& w : page.words)
            if (w.box.bottom() < 75)
                QVERIFY2(w.box.right() <= 260 - 20, qPrintable(w.text));

        // A short sum: only the typed answer wraps, to x 60 below the answer, which keeps
        // its column on the first line.
        Module1.Q1[1] = "1 + 1";
        // A second print on the same stub. The pages read next are those of this new print.
        QVERIFY(PrintPracticeReport(NoClass));
        const PdfPage again = stub.pages().at(0);
        const PdfWord* one = again.word("1.");
        // "=" within half a point of the number's bottom means the answer stayed on the first
        // line. Only the typed answer moves down.
        QVERIFY(qAbs(again.word("=")->box.bottom() - one->box.bottom()) < 0.5);
        QVERIFY(again.word("=")->box.left() < 105);
        QVERIFY(qAbs(again.word("Your")->box.left() - 60) < 1);
        QVERIFY(qAbs(again.word("Your")->box.bottom() - one->box.bottom() - 14) < 1);
    }

    // 200 rows on Letter give 38 rows on page 1, 39 on each of pages 2 to 5 and 6 on page 6: 38 +
    // 4·39 + 6 = 200. Rows are 17 apart from 88 on page 1 and from 73 afterwards. A row is placed
    // while its top stays within 792 − 61 = 731: row 38 is at 717 and row 39 would be at 734.
    void longRunBreaksPages()
    {
        FillRun(200);
        ReportPrinterStub stub;
        QVERIFY(PrintPracticeReport(Form));
        const QList<PdfPage> pages = stub.pages();
        QCOMPARE(pages.size(), 6);
        QList<int> all;
        for (int k = 0; k < pages.size(); ++k) {
            const QList<int> rows = RowNumbers(pages[k]);
            QCOMPARE(rows.size(), k == 0 ? 38 : k < 5 ? 39 : 6);
            all += rows;
            const QStringList lines = pages[k].lines();
            QCOMPARE(lines[0], QString("Name: Ann Lee"));
            if (k > 0) {
                QCOMPARE(lines[1], QString("Integers Type: Addition and Subtraction (Average) Date: 13/12/2025"));
                QVERIFY(!lines.contains("Evaluate."));
            }
        }
        // Rows 1 to 200 appear once each and in order, so no row is lost or repeated at a break.
        for (int i = 0; i < 200; ++i)
            QCOMPARE(all[i], i + 1);
        // Rows of a continuation page start at 73; the last row on page 1 stands at 717.
        QVERIFY(qAbs(Top(pages[1].word("39.")) - Top(pages[0].word("1.")) - (73 - 88)) < 1);
        // 88 + 37·17 = 717, the position of row 38.
        QVERIFY(qAbs(Top(pages[0].word("38.")) - Top(pages[0].word("1.")) - (717 - 88)) < 1);
        // Only the last page carries the result line.
        QVERIFY(pages[5].lines().filter("RESULT: Sums done: 200; Sums correct: 134; Score: ").size() == 1);
    }

    void resultBlockOnItsOwnPage()
    {
        // Row 36 stands at 683, past 676: the block goes to a page of its own.
        FillRun(36);
        ReportPrinterStub stub;
        QVERIFY(PrintPracticeReport(Form));
        QList<PdfPage> pages = stub.pages();
        // The second page holds no rows, only the repeated header followed by the legend. RESULT
        // stands 14 below Note.
        QCOMPARE(pages.size(), 2);
        QVERIFY(RowNumbers(pages[1]).isEmpty());
        QCOMPARE(pages[1].lines().mid(0, 3),
                 QStringList({"Name: Ann Lee", "Integers Type: Addition and Subtraction (Average) Date: 13/12/2025",
                              "Note: \u2713 = correct; \u2717 = wrong."}));
        const double note = pages[1].word("Note:")->box.bottom();
        // The result block needs its top row at most at 676. Row 36 lands at 88 + 35·17 = 683,
        // while row 35 lands at 666.
        QVERIFY(qAbs(pages[1].word("RESULT:")->box.bottom() - note - (92 - 78)) < 1);

        // One row fewer (35 at 666) keeps it on the page.
        FillRun(35);
        QVERIFY(PrintPracticeReport(Form));
        QCOMPARE(stub.pages().size(), 1);
    }

    // The stub's dialog answers with A4 landscape instead of the offered Letter, and the pages
    // must follow that answer.
    void pageChosenInTheDialogIsUsed()
    {
        FillRun(40);
        ReportPrinterStub stub;
        stub.chosen = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, {});
        QVERIFY(PrintPracticeReport(Form));
        const QList<PdfPage> pages = stub.pages();
        QCOMPARE(pages[0].size.toSize(), QSize(842, 595));
        // H 595: rows from 88 while 61 units remain, so 27 rows on page 1.
        QCOMPARE(RowNumbers(pages[0]).size(), 27);
        QVERIFY(qAbs(pages[0].word("H")->box.left() - (842 - 30)) < 1);
    }

    // An empty QPageLayout is invalid. The dialog is offered it as it is, and the report still
    // prints.
    void noKeptSetupUsesTheDefaultPage()
    {
        FillRun(2);
        KeptPageSetup() = QPageLayout();
        ReportPrinterStub stub;
        QVERIFY(PrintPracticeReport(Form));
        QVERIFY(!stub.offered.isValid());
        QVERIFY(stub.printed());
    }

    // A 100-point page leaves 100 − 61 = 39 for rows, above neither start of 88 nor 73. Each page
    // still takes one row, so printing ends: a header page, three row pages and the block page
    // make 5.
    void pageTooShortForARowStillEnds()
    {
        FillRun(3);
        KeptPageSetup() =
            QPageLayout(QPageSize(QSizeF(400, 100), QPageSize::Point, "Strip"), QPageLayout::Portrait, {});
        ReportPrinterStub stub;
        QVERIFY(PrintPracticeReport(Form));
        // The first page holds its header; each row gets a page of its own; then the block.
        const QList<PdfPage> pages = stub.pages();
        QCOMPARE(pages.size(), 5);
        for (int k = 1; k <= 3; ++k)
            QCOMPARE(RowNumbers(pages[k]), QList<int>({k}));
    }

    // A cancelled dialog makes the call return false. Nothing is printed, and Qp1dp[2] keeps the 5
    // that printing would change to 6.
    void cancelledDialogPrintsNothing()
    {
        FillRun(3);
        ReportPrinterStub stub;
        stub.cancel = true;
        QVERIFY(!PrintPracticeReport(Form));
        QCOMPARE(stub.dialogs, 1);
        QVERIFY(!stub.printed());
        QCOMPARE(Module1.Qp1dp[2], 5);
    }
};

TAVRENIX_TEST_MAIN(PracticeReportTest)
#include "test_practice_report.moc"
