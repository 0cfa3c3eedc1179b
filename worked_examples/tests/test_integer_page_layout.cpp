// Integer pages whose look rests on measured text: the raised index digits of page 5a,
// each over the gap its base line leaves for it, and the runs of spaces that the pages
// keep on purpose.
#include "worked_examples/example_page.h"
#include "worked_examples/example_pages.h"
#include "qtlayer/controls.h"
#include "qtlayer/fonts.h"
#include "sums/module1.h"
#include "testing/test_main.h"

using namespace tav;

namespace {

StaticText* pageText(const QString& page, const QString& name)
{
    return examplePage(page)->control<StaticText>(name);
}

int advance(const StaticText* t, const QString& s) { return QFontMetrics(t->font()).horizontalAdvance(s); }

// The rightmost column with ink (clearly darker than white) in one drawn line of the
// text; -1 when the line has none.
int inkRight(StaticText* t, int line)
{
    QImage img(t->size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    t->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    const QFontMetrics fm(t->font());
    const int top = line * linePitch(t->font());
    const int bottom = std::min(img.height(), top + fm.ascent() + fm.descent());
    for (int x = img.width() - 1; x >= 0; --x)
        for (int y = top; y < bottom; ++y)
            if (qGray(img.pixel(x, y)) < 160)
                return x;
    return -1;
}

} // namespace

class TestIntegerPageLayout : public QObject {
    Q_OBJECT
private slots:
    // The pages stay open between cases: nothing here changes them for good.
    void initTestCase() { resetSharedState(); }

    // An index's box starts where the raised part of its base line ends, measured in the
    // base's own font, so the digit stands over the spaces left for it.
    void indicesStandOverTheirGaps_data()
    {
        QTest::addColumn<QString>("index");
        QTest::addColumn<QString>("base");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("raised");  // the base line up to the end of the raised part
        QTest::newRow("5 squared") << "StaticText19" << "StaticText11" << 0 << "5";
        QTest::newRow("3 cubed") << "StaticText21" << "StaticText11" << 0 << "5   - (-8) + 3";
        QTest::newRow("(-4) cubed") << "StaticText2" << "StaticText1" << 0 << "(-4)";
        QTest::newRow("(-5) squared") << "StaticText6" << "StaticText1" << 0 << "(-4)   - 10 + (-5)";
        QTest::newRow("6 squared") << "StaticText22" << "StaticText5" << 0 << "6";
        QTest::newRow("(-3) squared") << "StaticText23" << "StaticText5" << 0 << "6   + (-5) - (-3)";
        QTest::newRow("bracket squared") << "StaticText24" << "StaticText14" << 0 << "[5 - (-3)]";
        QTest::newRow("[5 + 3] squared") << "StaticText25" << "StaticText14" << 0
                                         << "[5 - (-3)]   + (-2) = [5 + 3]";
        QTest::newRow("8 squared") << "StaticText26" << "StaticText14" << 1 << "                         = 8";
        QTest::newRow("note: (-) squared") << "StaticText27" << "StaticText18" << 0 << "[Note: (-)";
        QTest::newRow("note: (-) cubed") << "StaticText28" << "StaticText18" << 0 << "[Note: (-)   = (+); (-)";
        QTest::newRow("note: (-) to 4") << "StaticText29" << "StaticText18" << 0
                                        << "[Note: (-)   = (+); (-)   = (-); (-)";
        QTest::newRow("note: -3 squared") << "StaticText32" << "StaticText31" << 0 << "[Note: -3";
        QTest::newRow("note: (-3) squared") << "StaticText33" << "StaticText31" << 0
                                            << "[Note: -3    = -3 x 3 = -9;  (-3)";
    }
    void indicesStandOverTheirGaps()
    {
        QFETCH(QString, index);
        QFETCH(QString, base);
        QFETCH(int, line);
        QFETCH(QString, raised);
        StaticText* digit = pageText("HelpWindow5a", index);
        StaticText* text = pageText("HelpWindow5a", base);
        QVERIFY(digit && text);
        const QString baseLine = text->wrappedLines().value(line);
        QVERIFY2(baseLine.startsWith(raised + "   "), qPrintable(baseLine));  // a gap follows
        QCOMPARE(digit->textColor(), text->textColor());
        QCOMPARE(digit->font().pixelSize(), text->font().pixelSize() - 2);
        const int end = text->x() + advance(text, raised);
        QVERIFY2(qAbs(digit->x() - end) <= 2,
                 qPrintable(QString("index at %1, raised part ends at %2").arg(digit->x()).arg(end)));
        // The digit stands clear of what follows the gap.
        const int next = text->x() + advance(text, raised + "   ");
        QVERIFY2(digit->x() + advance(digit, digit->text()) <= next + 1, qPrintable(baseLine));
    }

    // Spaces the pages keep on purpose are drawn: a line keeps its run of spaces as laid
    // out and, measured with and without it, takes the room of those spaces on screen.
    void pinnedSpacesAreDrawn_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("element");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("spaced");  // the line as the page gives it
        QTest::addColumn<QString>("closed");  // the same line with the pinned spaces taken out
        QTest::newRow("4b: 8  x (-4)") << "HelpWindow4b" << "StaticText13" << 0 << "8  x (-4) - (-7) = -32 + 7"
                                        << "8 x (-4) - (-7) = -32 + 7";
        QTest::newRow("4c: 19 trailing spaces") << "HelpWindow4c" << "StaticText13" << 1
                                                 << "                        = -5 x (-5)                   "
                                                 << "                        = -5 x (-5)";
        QTest::newRow("4c: -( 5 - 2)") << "HelpWindow4c" << "StaticText17" << 0
                                        << "[Brackets first, then multiply. -5 + 2 = -( 5 - 2) = -3.]"
                                        << "[Brackets first, then multiply. -5 + 2 = -(5 - 2) = -3.]";
        QTest::newRow("4c: note ends in a space") << "HelpWindow4c" << "StaticText19" << 0
                                                   << "[Brackets first, then multiply. - (-5) = +5.] "
                                                   << "[Brackets first, then multiply. - (-5) = +5.]";
        QTest::newRow("4d: sum line ends in a space") << "HelpWindow4d" << "StaticText14" << 0
                                                       << "-5 - (-4) x [(-3) - (-5)] " << "-5 - (-4) x [(-3) - (-5)]";
        QTest::newRow("5a: gaps for indices") << "HelpWindow5a" << "StaticText1" << 0 << "(-4)   - 10 + (-5)    "
                                              << "(-4) - 10 + (-5)";
    }
    void pinnedSpacesAreDrawn()
    {
        QFETCH(QString, page);
        QFETCH(QString, element);
        QFETCH(int, line);
        QFETCH(QString, spaced);
        QFETCH(QString, closed);
        StaticText* t = pageText(page, element);
        QVERIFY(t);
        QCOMPARE(t->wrappedLines().value(line), spaced);
        QVERIFY2(advance(t, spaced) <= t->width(), "the spaces would not fit on the line");
        const int spacedInk = inkRight(t, line);
        const QString original = t->text();
        t->setText(QString(original).replace(spaced, closed));
        const int closedInk = inkRight(t, line);
        t->setText(original);
        const int room = advance(t, QString(spaced).trimmed()) - advance(t, QString(closed).trimmed());
        QVERIFY2(qAbs((spacedInk - closedInk) - room) <= 1,
                 qPrintable(QString("ink moved %1, the spaces take %2").arg(spacedInk - closedInk).arg(room)));
    }
};

TAVRENIX_TEST_MAIN(TestIntegerPageLayout)
#include "test_integer_page_layout.moc"
