// Static texts as the worked-example pages need them: trailing spaces kept and measured,
// single-line texts, monospaced rows on whole-pixel cells; lines between two points.
#include "qtlayer/control_table.h"
#include "qtlayer/fonts.h"
#include "qtlayer/window.h"
#include "testing/test_main.h"
#include <QFontInfo>
#include <QPainter>

using namespace tav;

namespace {

class Sheet : public AppWindow {
public:
    Sheet() : AppWindow(MovableModal, "Sheet", 200, 120, Qt::white) {}
};

// The widget drawn on white, as the window shows it.
QImage rendered(QWidget* w)
{
    QImage img(w->size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    w->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    return img;
}

// Runs of x that hold ink (anything clearly darker than white), left to right.
QList<std::pair<int, int>> inkRuns(const QImage& img)
{
    QList<std::pair<int, int>> runs;
    for (int x = 0; x < img.width(); ++x) {
        bool ink = false;
        for (int y = 0; y < img.height() && !ink; ++y)
            ink = qGray(img.pixel(x, y)) < 160;
        if (!ink)
            continue;
        if (!runs.isEmpty() && runs.last().second == x - 1)
            runs.last().second = x;
        else
            runs.append({x, x});
    }
    return runs;
}

StaticText* addText(AppWindow* w, const QString& text, const FontSpec& font, Qt::Alignment align, int width)
{
    return static_cast<StaticText*>(addControl(w, {.kind = ControlKind::StaticText, .name = "T", .x = 0, .y = 0,
                                                   .w = width, .h = 18, .text = text, .font = font, .align = align}));
}

} // namespace

class TestStaticText : public QObject {
    Q_OBJECT
    Sheet* sheet = nullptr;
private slots:
    void init() { sheet = instance<Sheet>(); }
    void cleanup()
    {
        sheet->close();
        QTest::qWait(0);
    }

    void wrapDropsOnlyTheSpacesItBreaksAt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("single");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("trailing kept") << "[Multiply.] " << false << QStringList{"[Multiply.] "};
        QTest::newRow("indent and tail kept") << "ab\r   = 7    " << false << QStringList{"ab", "   = 7    "};
        QTest::newRow("wrap drops its space") << "aaaa bbbb cccc dddd eeee  " << false
                                              << QStringList{"aaaa bbbb", "cccc dddd", "eeee  "};
        QTest::newRow("single line never wraps") << "aaaa bbbb cccc dddd eeee" << true
                                                 << QStringList{"aaaa bbbb cccc dddd eeee"};
    }
    void wrapDropsOnlyTheSpacesItBreaksAt()
    {
        QFETCH(QString, text);
        QFETCH(bool, single);
        auto* t = addText(sheet, text, {"Helvetica", 12}, Qt::AlignLeft, 80);
        t->setSingleLine(single);
        QTEST(t->wrappedLines(), "lines");
    }

    void rightAlignedTextMeasuresItsTrailingSpaces()
    {
        const FontSpec helvetica{"Helvetica", 12};
        auto* bare = addText(sheet, "(Answer)", helvetica, Qt::AlignRight, 150);
        const int bareRight = inkRuns(rendered(bare)).last().second;
        bare->setText("(Answer)   ");
        const int spacedRight = inkRuns(rendered(bare)).last().second;
        const int spaces = QFontMetrics(pixelFont("Helvetica", 12)).horizontalAdvance("   ");
        QVERIFY(spaces > 6);
        QVERIFY2(qAbs(bareRight - spacedRight - spaces) <= 1, qPrintable(QString("moved %1, spaces %2")
                                                                            .arg(bareRight - spacedRight).arg(spaces)));
    }

    // The column workings count on every Courier 12 character taking one 7-pixel cell,
    // counted from the right edge of the box, while the font itself advances 7.2 pixels.
    void courierRowsSitOnSevenPixelCells_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("align");
        QTest::newRow("right") << "8 6 3 2 6 8 4 1" << int(Qt::AlignRight);
        QTest::newRow("right, trailing spaces") << "+  1 5 6 9  " << int(Qt::AlignRight);
        QTest::newRow("left") << "2 3 0 5 5 8 9 7" << int(Qt::AlignLeft);
    }
    void courierRowsSitOnSevenPixelCells()
    {
        QFETCH(QString, row);
        QFETCH(int, align);
        const int width = 109;
        auto* t = addText(sheet, row, {"Courier", 12}, Qt::Alignment(align), width);
        QCOMPARE(t->cellWidth(), 7);
        const QList<std::pair<int, int>> runs = inkRuns(rendered(t));
        QList<int> cells;  // each drawn character's cell, from the left of the box
        for (qsizetype i = 0; i < row.size(); ++i)
            if (row[i] != ' ')
                cells << (align == Qt::AlignRight ? width - 7 * int(row.size() - i) : 7 * int(i));
        QCOMPARE(runs.size(), cells.size());
        for (qsizetype k = 0; k < cells.size(); ++k) {
            const QString where = QString("character %1: ink %2-%3, cell %4-%5")
                                      .arg(k).arg(runs[k].first).arg(runs[k].second).arg(cells[k]).arg(cells[k] + 6);
            QVERIFY2(runs[k].first >= cells[k] && runs[k].second <= cells[k] + 6, qPrintable(where));
        }
    }

    void linesRunBetweenTwoPoints_data()
    {
        QTest::addColumn<QRect>("box");  // x, y, w, h as a page gives them
        QTest::addColumn<QList<QPoint>>("ink");
        QTest::addColumn<QList<QPoint>>("clear");
        QTest::newRow("horizontal") << QRect(40, 30, 80, 0) << QList<QPoint>{{40, 30}, {80, 30}, {120, 30}}
                                    << QList<QPoint>{{39, 30}, {121, 30}, {80, 29}, {80, 31}};
        QTest::newRow("vertical") << QRect(50, 10, 0, 49) << QList<QPoint>{{50, 10}, {50, 35}, {50, 59}}
                                  << QList<QPoint>{{50, 9}, {50, 60}, {49, 35}, {51, 35}};
        QTest::newRow("slanting down to the right") << QRect(10, 10, 20, 20)
                                                    << QList<QPoint>{{10, 10}, {20, 20}, {30, 30}}
                                                    << QList<QPoint>{{30, 10}, {10, 30}};
    }
    void linesRunBetweenTwoPoints()
    {
        QFETCH(QRect, box);
        auto* line = static_cast<Shape*>(addControl(sheet, {.kind = ControlKind::Line, .name = "L", .x = box.x(),
                                                            .y = box.y(), .w = box.width(), .h = box.height(),
                                                            .color = Qt::black}));
        line->show();  // made after its window was shown
        QCOMPARE(line->line(), QLine(box.x(), box.y(), box.x() + box.width(), box.y() + box.height()));
        const QImage img = rendered(sheet->surface());
        QFETCH(QList<QPoint>, ink);
        for (QPoint p : ink)
            QVERIFY2(qGray(img.pixel(p)) < 128, qPrintable(QString("no ink at %1,%2").arg(p.x()).arg(p.y())));
        QFETCH(QList<QPoint>, clear);
        for (QPoint p : clear)
            QVERIFY2(qGray(img.pixel(p)) > 200, qPrintable(QString("ink at %1,%2").arg(p.x()).arg(p.y())));
    }

    // The first baseline is the top of the box plus the font's own ascender (0.729 em for
    // the Helvetica twin, 0.603 em for the Courier twin), not QFontMetrics::ascent().
    void firstBaselineIsTheFontsOwnAscender_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("ascender");
        QTest::newRow("Helvetica 12") << "Helvetica" << 12 << 9;
        QTest::newRow("Helvetica 16") << "Helvetica" << 16 << 12;
        QTest::newRow("Courier 12") << "Courier" << 12 << 7;
        QTest::newRow("Times 12") << "Times" << 12 << 8;
    }
    void firstBaselineIsTheFontsOwnAscender()
    {
        QFETCH(QString, family);
        QFETCH(int, size);
        QFETCH(int, ascender);
        QCOMPARE(fontAscender(pixelFont(family, size)), ascender);
        QCOMPARE(fontAscender(pixelFont(family, size, true)), ascender);
        // "H" has a flat foot on the baseline: its lowest ink row is the one above it.
        auto* t = static_cast<StaticText*>(addControl(sheet, {.kind = ControlKind::StaticText, .name = "T", .x = 0,
                                                              .y = 20, .w = 60, .h = 30, .text = "HH",
                                                              .font = {family, size}}));
        t->show();
        const QImage img = rendered(sheet->surface());
        int lowest = -1;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < 60; ++x)
                if (qGray(img.pixel(x, y)) < 128)
                    lowest = y;
        QCOMPARE(lowest, 20 + ascender - 1);
    }

    // A line less than one pixel wider than its box stays one line; where the box's height
    // ends, lines end: only lines whose baseline lies inside the box are drawn.
    void linesFitInWholePixelsAndEndAtTheFoot_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<bool>("single");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("widgetWidth");
        // 116.44 px of text in a 116-px box.
        QTest::newRow("less than a pixel over") << "Think of -3 as a" << 116 << 21 << false
                                                << QStringList{"Think of -3 as a"} << 116;
        QTest::newRow("a line past the foot is hidden") << "will result in a total" << 137 << 21 << false
                                                        << QStringList{"will result in a"} << 137;
        QTest::newRow("a taller box shows it") << "will result in a total" << 137 << 29 << false
                                               << QStringList{"will result in a", "total"} << 137;
        QTest::newRow("single line grows sideways") << "will result in a total" << 137 << 21 << true
                                                    << QStringList{"will result in a total"} << 144;
    }
    void linesFitInWholePixelsAndEndAtTheFoot()
    {
        QFETCH(QString, text);
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(bool, single);
        auto* t = static_cast<StaticText*>(addControl(sheet, {.kind = ControlKind::StaticText, .name = "T", .x = 10,
                                                              .y = 10, .w = w, .h = h, .text = text,
                                                              .font = {"Helvetica", 16, true}}));
        t->setSingleLine(single);
        QTEST(t->shownLines(), "shown");
        QTEST(t->width(), "widgetWidth");
        QCOMPARE(t->x(), 10);
    }

    // A separator is an etched line within its box, dark enough to part two light bands;
    // a box one pixel thick holds its dark line.
    void separatorsAreEtchedWithinTheirBox()
    {
        for (const int h : {1, 4}) {
            auto* rule = addControl(sheet, {.kind = ControlKind::Separator, .name = "S", .x = 10, .y = 50, .w = 100,
                                            .h = h});
            rule->show();
            const QImage img = rendered(sheet->surface());
            QList<int> darkRows;
            for (int y = 40; y < 70; ++y)
                if (qGray(img.pixel(60, y)) < 160)
                    darkRows << y;
            QCOMPARE(darkRows, QList<int>{h == 1 ? 50 : 51});
            delete rule;
        }
    }

    void genevaIsDrawnInHelvetica()
    {
        QCOMPARE(QFontInfo(pixelFont("Geneva", 10)).family(), QFontInfo(pixelFont("Helvetica", 10)).family());
    }
};

TAVRENIX_TEST_MAIN(TestStaticText)
#include "test_static_text.moc"
