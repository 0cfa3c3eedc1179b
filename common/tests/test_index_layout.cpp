// Cutting indices out of a sum text, measuring where they go and drawing the sum.
#include "common/index_layout.h"
#include "common/sum_drawing.h"
#include "sums/module1.h"
#include "testing/test_main.h"
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

using namespace tav;

namespace {
// The width is truncated to whole pixels, matching the offsets under test.
int width(const QFont& f, const QString& s) { return int(QFontMetricsF(f).horizontalAdvance(s)); }
} // namespace

class IndexLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void layout_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("pow1");
        QTest::addColumn<QString>("pow2");
        QTest::addColumn<QString>("leadIn1");
        QTest::addColumn<QString>("leadIn2");
        // The caret and its index turn into blanks in the base line, so the text keeps its
        // positions; each lead-in is the base text up to its caret, and the second one already has
        // the first index blanked.
        QTest::newRow("two indices") << "(\u20132)^3 \u2013 5^2" << "(\u20132)   \u2013 5  " << "3" << "2"
                                     << "(\u20132)" << "(\u20132)   \u2013 5";
        // An index of 1 is blanked out of the base line but left empty, so nothing is drawn for
        // it, while its lead-in is still recorded.
        QTest::newRow("index 1 not shown") << "(\u20132)^3 \u2013 (\u20134)^1" << "(\u20132)   \u2013 (\u20134) "
                                           << "3" << "" << "(\u20132)" << "(\u20132)   \u2013 (\u20134)";
        QTest::newRow("index 0 not shown") << "2^0 + 3^2" << "2  + 3  " << "" << "2" << "2" << "2  + 3";
        QTest::newRow("no caret") << "5 x (\u20133)" << "5 x (\u20133)" << "" << "" << "" << "";
        // With one caret, every field for the second index stays empty.
        QTest::newRow("single caret") << "4^2 + 1" << "4   + 1" << "2" << "" << "4" << "";
    }
    void layout()
    {
        QFETCH(QString, text);
        const IndexLayout l = LayoutIndices(text);
        QTEST(l.baseLine, "base");
        QTEST(l.pow1, "pow1");
        QTEST(l.pow2, "pow2");
        QTEST(l.leadIn1, "leadIn1");
        QTEST(l.leadIn2, "leadIn2");
    }

    void offsetsAreLeadInWidths()
    {
        // The Dist offsets are measured in the screen sum font and the dp offsets in the print
        // font, each as the truncated width of its lead-in.
        const IndexOffsets o = MeasureIndices("(\u20132)", "(\u20132)   \u2013 5");
        QCOMPARE(o.p1Dist, width(SumFont(), "(\u20132)"));
        QCOMPARE(o.p2Dist, width(SumFont(), "(\u20132)   \u2013 5"));
        QCOMPARE(o.p1dp, width(PrintMeasureFont(), "(\u20132)"));
        QCOMPARE(o.p2dp, width(PrintMeasureFont(), "(\u20132)   \u2013 5"));
        QVERIFY(o.p1Dist > 0 && o.p2Dist > o.p1Dist && o.p2dp > o.p1dp);
        QCOMPARE(SumFont().pixelSize(), 15);
        QVERIFY(SumFont().bold());
        QCOMPARE(PrintMeasureFont().pixelSize(), 10);
        QVERIFY(!PrintMeasureFont().bold());

        // Empty lead-ins give four zero offsets.
        const IndexOffsets none = MeasureIndices("", "");
        QCOMPARE(none.p1dp + none.p2dp + none.p1Dist + none.p2Dist, 0);
    }

    void layoutInPlaceStoresEntriesOfTheSum()
    {
        // The reset keeps entries left by earlier tests out of the shared arrays.
        resetSharedState();
        Module1.Q1[7] = "(\u20132)^3 \u2013 5^2";
        // The in-place overload rewrites Q1[n] as the base line and stores the indices and the
        // four offsets under the same n.
        LayoutIndices(7);
        QCOMPARE(Module1.Q1[7], QString("(\u20132)   \u2013 5  "));
        QCOMPARE(Module1.QPow1[7], QString("3"));
        QCOMPARE(Module1.QPow2[7], QString("2"));
        QCOMPARE(Module1.Qp1Dist[7], width(SumFont(), "(\u20132)"));
        QCOMPARE(Module1.Qp2dp[7], width(PrintMeasureFont(), "(\u20132)   \u2013 5"));
    }

    // The index is drawn raised (its ink ends above the base line's) where its lead-in ends.
    void drawingRaisesTheIndex()
    {
        resetSharedState();
        Module1.N = 1;
        Module1.Q1[1] = "5^2 + 1";
        LayoutIndices(1);
        // The image is 21 pixels high, the height of a sum canvas.
        QImage img(258, 21, QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            QPainter p(&img);
            DrawSum(p, 1);
        }
        auto inkRows = [&](int x0, int x1) {
            // top starts below every row and bottom at -1, so a bottom of -1 afterwards means no
            // ink was found.
            int top = 99, bottom = -1;
            for (int y = 0; y < img.height(); ++y)
                for (int x = x0; x < x1; ++x)
                    if (qGray(img.pixel(x, y)) < 128) {
                        top = std::min(top, y);
                        bottom = std::max(bottom, y);
                    }
            return std::pair(top, bottom);
        };
        const int idx = Module1.Qp1Dist[1];
        const auto [baseTop, baseBottom] = inkRows(0, idx);
        // A 7-pixel-wide strip starting at the index offset holds the index's ink.
        const auto [powTop, powBottom] = inkRows(idx, idx + 7);
        QVERIFY(baseBottom >= 0 && powBottom >= 0);
        // Raised means both the top and the bottom of the index ink lie above the base line's; the
        // rows found are printed when the check fails.
        QVERIFY2(powBottom < baseBottom && powTop < baseTop,
                 qPrintable(QString("index %1-%2, base %3-%4").arg(powTop).arg(powBottom).arg(baseTop).arg(baseBottom)));

        QImage blank(258, 21, QImage::Format_RGB32);
        blank.fill(Qt::white);
        QImage before = blank;
        {
            QPainter p(&blank);
            DrawSum(p, 0);  // no sum yet: nothing drawn
        }
        // Drawing sum 0 has to leave every pixel as it was.
        QCOMPARE(blank, before);
    }
};

TAVRENIX_TEST_MAIN(IndexLayoutTest)
#include "test_index_layout.moc"
