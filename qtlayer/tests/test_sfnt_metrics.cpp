// The font's own ascender and descender read straight from its file's tables.
#include "qtlayer/sfnt_metrics.h"
#include "testing/test_main.h"
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

using namespace tav;

namespace {
const QString Urw = QStringLiteral("/usr/share/fonts/opentype/urw-base35/");
const QString NimbusSans = Urw + "NimbusSans-Regular.otf";

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString written(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(file.fileName()));
    return file.fileName();
}

// The font as the first of a collection: a 'ttcf' header before it, its table offsets moved on.
QByteArray asCollection(QByteArray font)
{
    constexpr quint32 header = 16;
    uchar* bytes = reinterpret_cast<uchar*>(font.data());
    const int tables = qFromBigEndian<quint16>(bytes + 4);
    for (int i = 0; i < tables; ++i)
        qToBigEndian(qFromBigEndian<quint32>(bytes + 12 + 16 * i + 8) + header, bytes + 12 + 16 * i + 8);
    QByteArray collection("ttcf\0\1\0\0\0\0\0\1\0\0\0\x10", header);
    return collection + font;
}
} // namespace

class TestSfntMetrics : public QObject {
    Q_OBJECT
private slots:
    // OS/2's typographic values, in em, for the faces the windows use (the dingbat twin's
    // typographic ascender, not its larger hhea one; DejaVu in 2048 units to the em).
    void readsTheFacesTheWindowsUse_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<double>("ascender");
        QTest::addColumn<double>("descender");
        QTest::newRow("Helvetica twin") << NimbusSans << 0.729 << 0.271;
        QTest::newRow("Courier twin") << Urw + "NimbusMonoPS-Regular.otf" << 0.603 << 0.397;
        QTest::newRow("Times twin, bold") << Urw + "NimbusRoman-Bold.otf" << 0.676 << 0.324;
        QTest::newRow("dingbats") << Urw + "D050000L.otf" << 0.857 << 0.143;
        QTest::newRow("DejaVu Sans") << "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf" << 1556 / 2048.0
                                     << 492 / 2048.0;
    }
    void readsTheFacesTheWindowsUse()
    {
        QFETCH(QString, file);
        QFETCH(double, ascender);
        QFETCH(double, descender);
        const EmMetrics m = sfntEmMetrics(file);
        QCOMPARE(m.ascender, ascender);
        QCOMPARE(m.descender, descender);
    }

    void readsTheFirstFontOfACollection()
    {
        QTemporaryDir dir;
        QCOMPARE(sfntEmMetrics(written(dir, "one.ttc", asCollection(contents(NimbusSans)))).ascender, 0.729);
    }

    // A damaged or foreign file gives no metrics (and the caller falls back), never a crash
    // or a read outside the file.
    void damagedFilesGiveNone_data()
    {
        const QByteArray font = contents(NimbusSans);
        QVERIFY(font.size() > 1000);
        const int tables = qFromBigEndian<quint16>(font.constData() + 4);
        QByteArray manyTables = font.left(12);
        qToBigEndian<quint16>(0xFFFF, manyTables.data() + 4);
        QByteArray pastTheEnd = font;  // every table's offset beyond the end of the file
        for (int i = 0; i < tables; ++i)
            qToBigEndian<quint32>(0x7FFFFFF0, pastTheEnd.data() + 12 + 16 * i + 8);
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("header cut short") << font.left(6);
        QTest::newRow("directory cut short") << font.left(40);
        QTest::newRow("tables cut off") << font.left(12 + 16 * tables);
        QTest::newRow("more tables than the file holds") << manyTables;
        QTest::newRow("tables past the end") << pastTheEnd;
        QTest::newRow("collection cut short") << asCollection(font).left(14);
        QTest::newRow("Type 1 font") << contents("/usr/share/fonts/type1/urw-base35/NimbusSans-Regular.t1");
        QTest::newRow("text") << QByteArray("OTTO is not a font\n");
    }
    void damagedFilesGiveNone()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        QCOMPARE(sfntEmMetrics(written(dir, "font.otf", bytes)).ascender, 0.0);
        QCOMPARE(sfntEmMetrics(dir.filePath("missing.otf")).ascender, 0.0);
    }
};

TAVRENIX_TEST_MAIN(TestSfntMetrics)
#include "test_sfnt_metrics.moc"
