// The column pages as drawn: every digit of a right-aligned row on its 7-pixel cell, every
// "^" at its cell's left edge, the subtraction page's red strike-throughs and blue
// connectors; and "Teach Me" on whole numbers opening the first of these pages.
#include "app/application.h"
#include "worked_examples/example_page.h"
#include "worked_examples/example_pages.h"
#include "worked_examples/page_data.h"
#include "practice/practice_window.h"
#include "qtlayer/controls.h"
#include "sums/module1.h"
#include "testing/test_main.h"
#include <set>

using namespace tav;

namespace {

QImage drawn(const QString& name)
{
    Module1.N = 1;
    showExamplePage(name);
    ExamplePage* page = existingExamplePage(name);
    const QImage image = page->surface()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    page->close();
    return image;
}

bool dark(QRgb c) { return std::max({qRed(c), qGreen(c), qBlue(c)}) < 128; }
bool blue(QRgb c) { return qBlue(c) > 180 && qBlue(c) - qRed(c) > 80; }
bool red(QRgb c) { return qRed(c) > 180 && qRed(c) - qGreen(c) > 80 && qRed(c) - qBlue(c) > 80; }

// The first and last column with ink in the rectangle, leaving out the given rows;
// {-1, -1} when there is none.
std::pair<int, int> inkColumns(const QImage& image, const QRect& area, bool (*ink)(QRgb),
                               const std::set<int>& skipRows = {})
{
    int first = -1, last = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        if (skipRows.count(y))
            continue;
        for (int x = area.left(); x <= area.right(); ++x)
            if (ink(image.pixel(x, y))) {
                first = first < 0 ? x : std::min(first, x);
                last = std::max(last, x);
            }
    }
    return {first, last};
}

// The rows of horizontal lines, which cross some boxes of digits and marks.
std::set<int> horizontalLines(const PageData& page)
{
    std::set<int> rows;
    for (const PageElement& e : page.elements)
        if (e.kind == PageElement::Line && e.h == 0)
            rows.insert(e.y);
    return rows;
}

bool isDigitRow(const PageElement& e)
{
    return e.kind == PageElement::Text && e.style.startsWith("ColumnDigits") && e.text.contains(QRegularExpression("\\d"));
}

const QStringList ColumnPages{"HelpWindow201", "HelpWindow202", "HelpWindow203"};

} // namespace

class TestColumnPages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerExamplePages(); }
    void init() { resetSharedState(); }

    // Each digit's ink stands centred on its cell, to a pixel: the cells begin at x 466 for
    // units, 452 for tens, 438 for hundreds and 424 for thousands on the common row box.
    void digitsStandOnTheirCells_data()
    {
        QTest::addColumn<QString>("page");
        for (const QString& page : ColumnPages)
            QTest::newRow(qPrintable(page)) << page;
    }
    void digitsStandOnTheirCells()
    {
        QFETCH(QString, page);
        const PageData data = loadPage(page);
        const QImage image = drawn(page);
        const std::set<int> rules = horizontalLines(data);  // some run through row boxes
        int checked = 0;
        QSet<int> cells;
        for (const PageElement& row : data.elements) {
            if (!isDigitRow(row))
                continue;
            const int n = int(row.text.size());
            for (int i = 0; i < n; ++i) {
                if (!row.text[i].isDigit())
                    continue;
                const int cell = row.x + row.w - 7 * (n - i);
                const auto [left, right] =
                    inkColumns(image, QRect(cell - 3, row.y, 14, row.h), dark, rules);
                // Courier draws its digits centred in their advance.
                QVERIFY2(left >= 0 && std::abs((left + right + 1) / 2.0 - (cell + 3.5)) <= 1,
                         qPrintable(QString("%1 \"%2\" digit %3: ink %4..%5, cell %6")
                                        .arg(row.name, row.text).arg(i).arg(left).arg(right).arg(cell)));
                ++checked;
                if (row.x + row.w == 473)
                    cells << cell;
            }
        }
        QVERIFY(checked > 20);
        QVERIFY(cells.contains(466) && cells.contains(452) && cells.contains(438) && cells.contains(424));
    }

    // The "^" starts at the left edge of the cell it points up at.
    void arrowsStartAtTheirCellsLeftEdge_data() { digitsStandOnTheirCells_data(); }
    void arrowsStartAtTheirCellsLeftEdge()
    {
        QFETCH(QString, page);
        const PageData data = loadPage(page);
        const QImage image = drawn(page);
        const std::set<int> elbows = horizontalLines(data);
        int checked = 0;
        for (const PageElement& e : data.elements) {
            if (e.kind != PageElement::Text || !e.style.startsWith("ArrowMark"))
                continue;
            const int cell = 466 - 14 * qRound((466 - e.x) / 14.0);
            const auto [left, right] = inkColumns(image, QRect(e.x - 3, e.y, 7, e.h), blue, elbows);
            QVERIFY2(left >= 0 && std::abs(left - cell) <= 1,
                     qPrintable(QString("%1: ink from %2, cell %3").arg(e.name).arg(left).arg(cell)));
            ++checked;
        }
        QVERIFY(checked >= 3);
    }

    // Red at the middle of each strike-through line, blue along each connector.
    void subtractionStrikesAndConnectors()
    {
        const PageData data = loadPage("HelpWindow202");
        const QImage image = drawn("HelpWindow202");
        int strikes = 0, connectors = 0;
        for (const PageElement& e : data.elements) {
            if (e.kind != PageElement::Line)
                continue;
            const QPoint middle(e.x + e.w / 2, e.y + e.h / 2);
            if (e.colour == QColor(255, 0, 0)) {
                QVERIFY2(inkColumns(image, QRect(middle - QPoint(1, 1), QSize(3, 3)), red).first >= 0,
                         qPrintable(e.name));
                ++strikes;
            } else if (e.colour == QColor(0, 0, 255) && e.w == 0) {
                QVERIFY2(blue(image.pixel(middle)), qPrintable(e.name));
                ++connectors;
            }
        }
        QCOMPARE(strikes, 2);
        QCOMPARE(connectors, 8);
        // The struck digits still show under their lines.
        QVERIFY(inkColumns(image, QRect(452, 234, 7, 14), dark).first >= 0);
        QVERIFY(inkColumns(image, QRect(438, 234, 7, 14), dark).first >= 0);
    }

    // "Teach Me" before the first sum, with whole numbers chosen, opens the addition page
    // for browsing: "Close" and "Next" (not the default), no "Back", and no mark charged.
    void teachMeOnWholeNumbersOpensTheAdditionPage()
    {
        std::unique_ptr<Application> app = startUp();
        Window1* practice = existing<Window1>();
        practice->popup("PopupMenu2")->setListIndex(1);
        QCOMPARE(practice->button("HelpButton")->text(), QString("Teach Me"));
        push(practice->button("HelpButton"));
        ExamplePage* page = existingExamplePage("HelpWindow201");
        QVERIFY(page && page->isVisible());
        QVERIFY(isVisibleFlag(page->control("NButton")) && !isVisibleFlag(page->control("BButton")));
        auto* close = page->control<QPushButton>("CButton");
        QVERIFY(isVisibleFlag(close) && !close->isDefault());
        QCOMPARE(Module1.HelpUse, 0);
        push(page->control<QAbstractButton>("NButton"));
        QVERIFY(existingExamplePage("HelpWindow202"));
        existingExamplePage("HelpWindow202")->close();

        Module1.switch_ = 1;
        quitApplication(0);
        app.reset();
        QTest::qWait(0);
    }
};

TAVRENIX_TEST_MAIN(TestColumnPages)
#include "test_column_pages.moc"
