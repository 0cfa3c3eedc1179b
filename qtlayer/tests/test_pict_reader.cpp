/*
 * Tests the PICT reader in four ways. It reads pictures written by ImageMagick and netpbm, and
 * pictures built with pict_test::Writer for every pixel layout. It checks that readPictRuns either
 * declines a picture or gives the same pixels as readPict, and that damaged, truncated or
 * unsupported pictures give a null image. The file-scope helpers draw deterministic test images
 * from formulas, so each expected image is built rather than stored. They also assemble pictures
 * and mutate bytes with a seeded generator, so every failing case can be run again.
 */
#include "qtlayer/pict_reader.h"
#include "pict_test_writer.h"
#include "testing/test_main.h"

#include <QElapsedTimer>
#include <QFile>
#include <functional>
#include <random>

using pict_test::Storage;
using pict_test::Writer;

namespace {

// The same 512 zero bytes that Writer puts first when fileHeader is true, so the tests can strip
// them with mid.
constexpr qsizetype kFileHeader = 512;

// Gives an empty array when the file is missing, which the callers' isEmpty and isNull checks turn
// into a failure.
QByteArray readData(const QString& name)
{
    QFile file(QFINDTESTDATA("data/" + name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Pictures written by ImageMagick 6 (and one by netpbm) from the source beside them.
const QVector<QPair<QString, QString>>& fixtures()
{
    // Each pair is a picture in data/ and the image it was made from; the picture must decode to
    // exactly that image's pixels.
    static const QVector<QPair<QString, QString>> list = {
        {"palette8_26x26_indexed.pict", "palette8_26x26.ppm"},
        {"palette8_26x26_netpbm.pict", "palette8_26x26.ppm"},
        {"photo_26x26_direct.pict", "photo_26x26.ppm"},
        {"odd_33x7_indexed.pict", "odd_33x7.ppm"},
        {"odd_33x7_direct.pict", "odd_33x7.ppm"},
        {"wide_300x20_indexed.pict", "wide_300x20.ppm"},
        {"wide_300x20_direct.pict", "wide_300x20.ppm"},
        {"one_1x1_indexed.pict", "one_1x1.ppm"},
        {"one_1x1_direct.pict", "one_1x1.ppm"},
        {"narrow_5x3_indexed.pict", "narrow_5x3.ppm"},
        {"alpha_7x5_direct.pict", "alpha_7x5.png"},
    };
    return list;
}

// Empty when equal, else where the first difference lies.
QString pixelDifference(const QImage& actual, const QImage& expected)
{
    // Sizes are compared first, so the pixel loop never reads outside either image.
    if (actual.size() != expected.size())
        return QString("size %1x%2, expected %3x%4")
            .arg(actual.width()).arg(actual.height()).arg(expected.width()).arg(expected.height());
    // Scans row by row and reports only the first mismatch, with both pixels as 8-digit hex ARGB.
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return QString("pixel (%1,%2) is %3, expected %4")
                    .arg(x).arg(y).arg(actual.pixel(x, y), 8, 16).arg(expected.pixel(x, y), 8, 16);
    return {};
}

QImage drawn(int width, int height, const std::function<QRgb(int x, int y)>& colourAt)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, colourAt(x, y));
    return image;
}

QImage patterned(int width, int height, const QVector<QRgb>& colours)
{
    // Cycles through the palette by a formula mixing x, y and x / 3, so neighbouring rows and
    // columns differ. Example: x = 2, y = 1 gives (4 + 3 + 0) % 4 = 3, which with kFour is
    // qRgb(10, 20, 30).
    return drawn(width, height, [&](int x, int y) { return colours[(x * x + 3 * y + x / 3) % colours.size()]; });
}

QImage photo(int width, int height)
{
    return drawn(width, height, [](int x, int y) {
        // Every channel varies with position and is cut to 8 bits with & 255, so rows and columns
        // hold many distinct colours and packed rows seldom repeat.
        return qRgb((x * 37 + y * 5) & 255, (y * 53 + x * 3) & 255, (x * y * 7 + 11) & 255);
    });
}

// Channels that survive 5 bits a component: the top bits repeated below.
QImage fiveBitPhoto(int width, int height)
{
    // Keeps 5 bits and copies their top 3 into the low bits, the same expansion a 16-bit pixel
    // gets when read. Example: 29 gives 232 | 7 = 239. The left half's blue is constant, which
    // gives PackBits repeat runs.
    const auto c = [](int v) { v &= 31; return v << 3 | v >> 2; };
    return drawn(width, height, [&](int x, int y) {
        return qRgb(c(x * 7 + y), c(y * 3 + 1), x < width / 2 ? c(29) : c(x));
    });
}

const QVector<QRgb> kBlackWhite = {qRgb(255, 255, 255), qRgb(0, 0, 0)};
const QVector<QRgb> kFour = {qRgb(255, 0, 0), qRgb(0, 160, 0), qRgb(0, 0, 255), qRgb(10, 20, 30)};

QVector<QRgb> sixteenColours()
{
    QVector<QRgb> colours;
    for (int i = 0; i < 16; ++i)
        colours << qRgb(i * 16, 255 - i * 16, (i * 37) & 255);
    return colours;
}

QRect whole(const QImage& image) { return image.rect(); }

// One raster covering the whole frame.
QByteArray single(int opcode, const QImage& image, const Storage& s, const QVector<QRgb>& palette = {})
{
    // Header version -1 and frame, source and destination all equal to the image's own rectangle;
    // palette stays empty for direct pixels and bitmaps.
    return Writer(whole(image)).header(-1, whole(image))
        .raster(opcode, image, s, palette, whole(image), whole(image)).end();
}

QImage withAlpha(const QImage& image, int alpha)
{
    // Rewrites every pixel with the given alpha, for the interleaved-alpha case and for the case
    // where an all-zero alpha plane must read as opaque.
    return drawn(image.width(), image.height(), [&](int x, int y) {
        const QRgb c = image.pixel(x, y);
        return qRgba(qRed(c), qGreen(c), qBlue(c), alpha);
    });
}

// Opcodes that draw nothing the reader keeps, each with its data, odd lengths included.
void addSkippedOpcodes(Writer& w)
{
    // Writer::op pads to an even offset before each opcode, so the odd-length data below also
    // checks that the reader skips that pad byte.
    w.op(0x001E);                                         // DefHilite
    w.op(0x0001).u16(10).rect({0, 0, 8, 4});              // Clip
    w.op(0x0003).u16(21).op(0x0004).u8(1).op(0x000D).u16(12); // TxFont, TxFace, TxSize
    w.op(0x001A).u16(1).u16(2).u16(3);                    // RGBFgCol
    w.op(0x00A0).u16(100);                                // ShortComment
    w.op(0x00A1).u16(100).u16(3).bytes("abc");           // LongComment, odd length
    w.op(0x002C).u16(7).u16(3).u8(4).bytes("Font");     // fontName
    w.op(0x0028).u16(5).u16(5).u8(3).bytes("Hi!");      // LongText
    w.op(0x002B).u8(1).u8(1).u8(1).bytes("x");           // DHDVText
    w.op(0x0030).rect({0, 0, 2, 2}).op(0x0039);           // frameRect, paintSameRect
    w.op(0x0060).rect({0, 0, 2, 2}).u16(0).u16(90).op(0x0068).u16(0).u16(45); // arcs
    w.op(0x0070).u16(14).rect({0, 0, 2, 2}).u16(0).u16(0); // framePoly
    w.op(0x0081).u16(10).rect({0, 0, 2, 2});               // paintRgn
    w.op(0x0095).u16(3).bytes("xyz");                     // reserved, counted
    w.op(0x00B5).op(0x00D2).u32(3).bytes("pqr");          // reserved, none and long-counted
    w.op(0x0200).u32(0).op(0x7F12).bytes(QByteArray(254, '\7')); // reserved, 2 bytes per high byte
    w.op(0x8012).op(0x8105).u32(1).u8(9);                 // reserved, none and long-counted
}

// An 8x3 8-bit raster of colour 1 whose last row is given in hex; 0x02 0xF9 0x01 is eight 1s.
QByteArray handRows(const char* lastRow)
{
    // Writes only the raster's head through rasterHead and then raw row bytes, so a row's packed
    // form can be set by hand rather than by packBits.
    const QRect frame(0, 0, 8, 3);
    Writer w(frame);
    w.rasterHead(0x0098, frame.size(), {}, kFour, frame, frame);
    return w.bytes(QByteArray::fromHex("02f90102f901") + QByteArray::fromHex(lastRow)).end();
}

// A version 1 picture: one-byte opcodes, a 1-bit BitsRect.
QByteArray version1Picture()
{
    // The picture's bytes are given in hex after the zero file header.
    return QByteArray(kFileHeader, '\0') + QByteArray::fromHex("0020000000000003000811019000ff");
}

QByteArray bands(const QImage& image)
{
    // Splits the image into a band of its first 3 rows and a band of the rest, each written as its
    // own raster at its own place in the frame.
    const QRect top(0, 0, image.width(), 3), bottom(0, 3, image.width(), image.height() - 3);
    Writer w(whole(image));
    w.header(-2, whole(image));
    for (const QRect band : {top, bottom})
        w.raster(0x0098, image.copy(band), {}, kFour, band, band, band.topLeft());
    return w.end();
}

void mutate(QByteArray& data, std::mt19937& random)
{
    // below(n) is a position in [0, n), and 0 when n is 0 or less, so an empty or shrunken array
    // never makes a modulo by zero.
    const auto below = [&](qsizetype n) { return n > 0 ? qsizetype(random() % quint64(n)) : 0; };
    const auto anywhere = [&] {
        // Mostly the picture itself; the file header is only zeros.
        return data.size() > kFileHeader + 2 && random() % 8 ? kFileHeader + below(data.size() - kFileHeader)
                                                             : below(data.size());
    };
    static const int kInteresting[] = {0x00, 0x01, 0x7F, 0x80, 0xFE, 0xFF, 0x20, 0x02};
    // One to four edits per mutant; the loop stops early once truncation or removal has emptied
    // the data.
    for (int k = 1 + int(random() % 4); k > 0 && !data.isEmpty(); --k) {
        const qsizetype at = anywhere();
        switch (random() % 6) {
        case 0: data[at] = char(data[at] ^ (1 << (random() % 8))); break;
        case 1: data[at] = char(random()); break;
        case 2: data[at] = char(kInteresting[random() % 8]); break;
        // Truncation at a position, insertion of 1 to 8 copies of one byte, and removal of 1 to 8
        // bytes also change the length, so the reader's length checks are exercised as well as its
        // values.
        case 3: data.truncate(at); break;
        case 4: data.insert(at, QByteArray(1 + below(8), char(random()))); break;
        default: data.remove(at, 1 + below(8)); break;
        }
    }
}

} // namespace

class TestPictReader : public QObject {
    Q_OBJECT

private slots:
    void readsImageMagickPictures_data();
    void readsImageMagickPictures();
    void readsEveryPixelLayout_data();
    void readsEveryPixelLayout();
    void readsAFillingRasterStraightIntoRuns_data();
    void readsAFillingRasterStraightIntoRuns();
    void refusesWhatItCannotDraw_data();
    void refusesWhatItCannotDraw();
    void truncatedPicturesGiveNoImage();
    void recognisesTheSignature();
    void survivesMutants();
};

void TestPictReader::readsImageMagickPictures_data()
{
    QTest::addColumn<QString>("pict");
    QTest::addColumn<QString>("source");
    for (const auto& [pict, source] : fixtures())
        QTest::newRow(qPrintable(pict)) << pict << source;
}

void TestPictReader::readsImageMagickPictures()
{
    QFETCH(QString, pict);
    QFETCH(QString, source);
    const QByteArray data = readData(pict);
    const QImage expected = QImage(QFINDTESTDATA("data/" + source)).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!data.isEmpty() && !expected.isNull());

    // The same picture stripped of its 512-byte file header reads the same.
    for (const QByteArray& bytes : {data, data.mid(kFileHeader)}) {
        QVERIFY(tav::looksLikePict(bytes));
        const QImage image = tav::readPict(bytes);
        QVERIFY2(!image.isNull(), "no image");
        const QString difference = pixelDifference(image, expected);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        // Only the fixture whose name starts with "alpha" may come out with an alpha channel.
        QCOMPARE(image.hasAlphaChannel(), pict.startsWith("alpha"));
    }
}

void TestPictReader::readsEveryPixelLayout_data()
{
    QTest::addColumn<QByteArray>("pict");
    QTest::addColumn<QImage>("expected");

    const QImage bw13 = patterned(13, 5, kBlackWhite), bw100 = patterned(100, 4, kBlackWhite);
    // A bitmap row of 13 pixels is 2 bytes; 100 pixels make 13 bytes, rounded up to an even 14.
    QTest::newRow("bitmap, BitsRect, unpacked") << single(0x0090, bw13, {.pixelSize = 1, .bitmap = true}) << bw13;
    QTest::newRow("bitmap, PackBitsRect") << single(0x0098, bw100, {.pixelSize = 1, .bitmap = true}) << bw100;
    const QImage four19 = patterned(19, 3, kFour), four40 = patterned(40, 3, kFour);
    // 19 pixels at 2 bits are 38 bits, 5 bytes, rounded up to 6; rows under 8 bytes are stored
    // unpacked even under PackBitsRect. 40 pixels make 10 bytes and are packed.
    QTest::newRow("2-bit, rows under 8 bytes unpacked")
        << single(0x0098, four19, {.pixelSize = 2}, kFour) << four19;
    QTest::newRow("2-bit, packed rows") << single(0x0098, four40, {.pixelSize = 2}, kFour) << four40;
    const QImage sixteen = patterned(21, 4, sixteenColours());
    // A device table writes its entries in position order with dummy values, where the ordinary
    // table writes them backwards with their indices.
    QTest::newRow("4-bit, device colour table")
        << single(0x0098, sixteen, {.pixelSize = 4, .deviceTable = true}, sixteenColours()) << sixteen;
    QTest::newRow("4-bit, BitsRect, unpacked")
        << single(0x0090, sixteen, {.pixelSize = 4}, sixteenColours()) << sixteen;
    const QImage four5 = patterned(5, 4, kFour);
    QTest::newRow("8-bit, rows under 8 bytes unpacked") << single(0x0098, four5, {}, kFour) << four5;
    const QImage four250 = patterned(250, 2, kFour), four260 = patterned(260, 3, kFour);
    // Rows of 250 bytes still carry a one-byte packed count; from 251 bytes the count takes two
    // bytes, hence 260 pixels here.
    QTest::newRow("8-bit, rows of 250 bytes") << single(0x0098, four250, {}, kFour) << four250;
    QTest::newRow("8-bit, rows over 250 bytes") << single(0x0098, four260, {}, kFour) << four260;

    const QImage five17 = fiveBitPhoto(17, 3), five9 = fiveBitPhoto(9, 2), five3 = fiveBitPhoto(3, 2);
    // 17 pixels at 16 bits make 34-byte rows, packed in 2-byte units; 3 pixels make 6 bytes, which
    // stays unpacked.
    QTest::newRow("16-bit, packType 3") << single(0x009A, five17, {.pixelSize = 16, .packType = 3}) << five17;
    QTest::newRow("16-bit, packType 1") << single(0x009A, five9, {.pixelSize = 16, .packType = 1}) << five9;
    QTest::newRow("16-bit, rows under 8 bytes")
        << single(0x009A, five3, {.pixelSize = 16, .packType = 3}) << five3;
    const QImage photo6 = photo(6, 3), photo1 = photo(1, 3), photo70 = photo(70, 4);
    // packType 1 writes 4 bytes a pixel with a pad byte; packType 2 drops the pad byte and writes
    // 3 bytes a pixel.
    QTest::newRow("32-bit, packType 1") << single(0x009A, photo6, {.pixelSize = 32, .packType = 1}) << photo6;
    QTest::newRow("32-bit, packType 2") << single(0x009A, photo6, {.pixelSize = 32, .packType = 2}) << photo6;
    // 70 pixels make rowBytes 280, over 250, so each row's count takes two bytes and the
    // components lie in separate planes.
    QTest::newRow("32-bit, packType 4, rows over 250 bytes")
        << single(0x009A, photo70, {.pixelSize = 32, .packType = 4}) << photo70;
    // One 32-bit pixel is a 4-byte row, below 8, so it stays unpacked despite packType 4.
    QTest::newRow("32-bit, rows under 8 bytes unpacked")
        << single(0x009A, photo1, {.pixelSize = 32, .packType = 4}) << photo1;
    const QImage translucent = withAlpha(photo(6, 3), 77);
    QTest::newRow("32-bit, alpha interleaved")
        << single(0x009A, translucent, {.pixelSize = 32, .packType = 1, .cmpCount = 4}) << translucent;
    // Writing alpha 0 into a cmpCount 4 plane must still give the opaque photo, not a transparent
    // image.
    QTest::newRow("32-bit, alpha plane left at zero is opaque")
        << single(0x009A, withAlpha(photo6, 0), {.pixelSize = 32, .packType = 4, .cmpCount = 4}) << photo6;

    // The region opcodes add a rectangular mask region of the destination's size, which the reader
    // must step over.
    QTest::newRow("PackBitsRgn") << single(0x0099, four40, {}, kFour) << four40;
    QTest::newRow("DirectBitsRgn") << single(0x009B, photo6, {.pixelSize = 32, .packType = 4}) << photo6;
    // Without the 512-byte header and without a HeaderOp; the reader must still find the raster.
    QTest::newRow("no file header")
        << Writer(whole(four5), false).raster(0x0098, four5, {}, kFour, whole(four5), whole(four5)).end() << four5;

    const QImage eight6 = patterned(8, 6, kFour);
    QTest::newRow("two bands") << bands(eight6) << eight6;
    Writer skipping(whole(eight6));
    skipping.header(-1, whole(eight6));
    addSkippedOpcodes(skipping);
    // The skipped opcodes come between the header and the raster, so misreading any of their
    // lengths would misplace the raster.
    QTest::newRow("other opcodes skipped")
        << skipping.raster(0x0098, eight6, {}, kFour, whole(eight6), whole(eight6)).end() << eight6;

    QImage green(8, 3, QImage::Format_ARGB32);
    green.fill(kFour[1]);
    // The last row is written by hand in the same form as the others, so all 3 rows read as colour
    // 1.
    QTest::newRow("hand-packed rows") << handRows("02f901") << green;
    const QRect away(30, 40, 8, 6);
    // The frame starts at (30, 40) and the raster draws at that same rectangle; the image comes
    // out frame-sized, starting at the frame's corner.
    QTest::newRow("frame away from the origin")
        << Writer(away).raster(0x0098, eight6, {}, kFour, whole(eight6), away).end() << eight6;
    const QImage two = patterned(2, 2, kFour);
    // The 2x2 raster lands at (3, 2) in a 6x5 frame; every pixel it does not cover must be white.
    const QImage framed = drawn(6, 5, [&](int x, int y) {
        return x >= 3 && x < 5 && y >= 2 && y < 4 ? two.pixel(x - 3, y - 2) : qRgb(255, 255, 255);
    });
    QTest::newRow("raster smaller than the frame, on white")
        << Writer(framed.rect()).raster(0x0098, two, {}, kFour, two.rect(), QRect(3, 2, 2, 2)).end() << framed;
    const QImage small = patterned(3, 2, kFour);
    // A 3x2 source drawn into a 6x4 destination; each pixel becomes a 2x2 block, read back through
    // x / 2 and y / 2.
    const QImage doubled = drawn(6, 4, [&](int x, int y) { return small.pixel(x / 2, y / 2); });
    QTest::newRow("stretched to twice the size")
        << Writer({0, 0, 6, 4}).raster(0x0098, small, {}, kFour, small.rect(), {0, 0, 6, 4}).end() << doubled;
    // Source rectangle (2, 1, 3, 3) of the 8x6 raster into a 3x3 frame; only that part may appear.
    QTest::newRow("part of the raster")
        << Writer({0, 0, 3, 3}).raster(0x0098, eight6, {}, kFour, {2, 1, 3, 3}, {0, 0, 3, 3}).end()
        << eight6.copy(2, 1, 3, 3);
    // The frame says 4x3 while the version -2 header's source rectangle covers the whole 8x6
    // raster; the expected image is the full 8x6.
    QTest::newRow("extended header: frame at 72 dpi, pixels at 144")
        << Writer({0, 0, 4, 3}).header(-2, whole(eight6))
               .raster(0x0098, eight6, {}, kFour, whole(eight6), whole(eight6)).end()
        << eight6;
}

void TestPictReader::readsEveryPixelLayout()
{
    QFETCH(QByteArray, pict);
    QFETCH(QImage, expected);
    // Each data row gives a complete picture, so a null image or a single wrong pixel fails it.
    const QImage image = tav::readPict(pict);
    QVERIFY2(!image.isNull(), "no image");
    const QString difference = pixelDifference(image, expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// One opaque raster filling the frame goes straight into runs with the pixels readPict gives;
// any other picture is left to readPict.
void TestPictReader::readsAFillingRasterStraightIntoRuns_data()
{
    QTest::addColumn<QByteArray>("pict");
    QTest::addColumn<bool>("streamed");
    const QImage four260 = patterned(260, 3, kFour), photo70 = photo(70, 4), two = patterned(2, 2, kFour);
    // These rows are each one opaque raster covering the whole frame, so readPictRuns must give
    // runs; a bitmap and an ImageMagick file count too.
    QTest::newRow("8-bit, rows over 250 bytes") << single(0x0098, four260, {}, kFour) << true;
    QTest::newRow("32-bit planar") << single(0x009A, photo70, {.pixelSize = 32, .packType = 4}) << true;
    QTest::newRow("16-bit") << single(0x009A, fiveBitPhoto(17, 3), {.pixelSize = 16, .packType = 3}) << true;
    QTest::newRow("bitmap") << single(0x0090, patterned(13, 5, kBlackWhite), {.pixelSize = 1, .bitmap = true})
                            << true;
    QTest::newRow("ImageMagick file") << readData("odd_33x7_direct.pict") << true;
    // Two bands, a raster smaller than its frame, an alpha channel or no raster at all make
    // readPictRuns decline.
    QTest::newRow("two bands") << bands(patterned(8, 6, kFour)) << false;
    QTest::newRow("raster smaller than the frame")
        << Writer(QRect(0, 0, 6, 5)).raster(0x0098, two, {}, kFour, two.rect(), QRect(3, 2, 2, 2)).end() << false;
    QTest::newRow("alpha channel")
        << single(0x009A, withAlpha(photo(6, 3), 77), {.pixelSize = 32, .packType = 1, .cmpCount = 4}) << false;
    QTest::newRow("vector only") << Writer(QRect(0, 0, 4, 4)).op(0x0030).rect(QRect(0, 0, 4, 4)).end() << false;
}

void TestPictReader::readsAFillingRasterStraightIntoRuns()
{
    QFETCH(QByteArray, pict);
    QFETCH(bool, streamed);
    const tav::RunPicture runs = tav::readPictRuns(pict);
    // A null RunPicture means declined; when runs come back, their image must match readPict's
    // pixel for pixel.
    QCOMPARE(!runs.isNull(), streamed);
    if (streamed)
        QCOMPARE(runs.toImage(), tav::readPict(pict));
}

void TestPictReader::refusesWhatItCannotDraw_data()
{
    QTest::addColumn<QByteArray>("pict");
    const QImage four = patterned(8, 3, kFour);
    const QRect frame = whole(four);
    // Takes the Writer by value, so each row can put its own opcodes after the frame before the
    // same 8x3 raster is added.
    const auto withRaster = [&](Writer w, const Storage& s = {}) {
        return w.raster(0x0098, four, s, kFour, frame, frame).end();
    };

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("vector only")
        << Writer(frame).op(0x0030).rect(frame).op(0x0051).rect(frame).op(0x0070).u16(10).rect(frame).end();
    QTest::newRow("QuickTime") << withRaster(Writer(frame).op(0x8200).u32(4).u32(0));
    QTest::newRow("pattern pixel map") << withRaster(Writer(frame).op(0x0012).u16(2).bytes(QByteArray(14, '\0')));
    // A clip region of 4 bytes is shorter than the 10 that its own size word and rectangle take.
    QTest::newRow("clip region too small") << withRaster(Writer(frame).op(0x0001).u16(4).u16(0));
    QTest::newRow("version 1") << version1Picture();
    QTest::newRow("zero-size frame") << withRaster(Writer({0, 0, 8, 0}));
    // Byte 514 is past the file header and the two-byte size word, where Writer put the frame
    // rectangle; the 8 bytes written there replace it.
    QTest::newRow("upside-down frame")
        << withRaster(Writer(frame)).replace(514, 8, QByteArray::fromHex("0003000800000000"));
    // 8193 pixels wide, one past the 8192 limit that survivesMutants also checks.
    QTest::newRow("frame over 8192 pixels") << withRaster(Writer({0, 0, 8193, 3}));
    // The frame itself is empty, but the version -2 header declares a 9000-pixel-wide source.
    QTest::newRow("extended header frame over 8192")
        << withRaster(Writer({0, 0, 0, 0}).header(-2, {0, 0, 9000, 3}));
    // A 1x8193 bitmap whose row count alone is over the limit, though its frame is only 100 rows.
    QImage tall(1, 8193, QImage::Format_ARGB32);
    tall.fill(Qt::white);
    QTest::newRow("raster over 8192 rows")
        << Writer({0, 0, 1, 100})
               .raster(0x0090, tall, {.pixelSize = 1, .bitmap = true}, {}, tall.rect(), tall.rect()).end();
    QTest::newRow("pixel size 3") << withRaster(Writer(frame), {.pixelSize = 3});
    QTest::newRow("direct 8-bit")
        << Writer(frame).raster(0x009A, four, {.pixelSize = 8}, kFour, frame, frame).end();
    QTest::newRow("packType 5")
        << Writer(frame).raster(0x009A, photo(8, 3), {.pixelSize = 32, .packType = 5}, {}, frame, frame).end();
    // 8 pixels at 8 bits need 8 bytes per row, so rowBytes 6 cannot hold them.
    QTest::newRow("rowBytes narrower than the pixels") << withRaster(Writer(frame), {.rowBytes = 6});

    QTest::newRow("row unpacks past rowBytes") << handRows("02f001");
    QTest::newRow("row unpacks short") << handRows("02fd01");
    QTest::newRow("run cut by the row count") << handRows("01070101010101010101");
    // Drops the end opcode from an empty picture and appends 400 bytes from a fixed seed, so the
    // same bytes come every run.
    QByteArray garbage = Writer(frame).end();
    garbage.chop(2);
    std::mt19937 random(7);
    for (int i = 0; i < 400; ++i)
        garbage += char(random());
    QTest::newRow("garbage opcodes") << garbage;
    // Drops the last two bytes, the end opcode, from an otherwise valid picture.
    QTest::newRow("no end opcode") << withRaster(Writer(frame)).chopped(2);
}

void TestPictReader::refusesWhatItCannotDraw()
{
    QFETCH(QByteArray, pict);
    // Each row must give a null image rather than a partial one.
    QVERIFY(tav::readPict(pict).isNull());
}

void TestPictReader::truncatedPicturesGiveNoImage()
{
    QVector<QByteArray> pictures;
    for (const auto& [pict, source] : fixtures())
        pictures << readData(pict);
    pictures << bands(patterned(8, 6, kFour));
    for (const QByteArray& data : pictures) {
        // Each picture is first checked whole, so a null result for a prefix means the cut and not
        // a bad picture.
        QVERIFY(!tav::readPict(data).isNull());
        // Every prefix from 0 bytes up, with and without the file header, must give no image; the
        // cost is quadratic in the picture's size.
        for (qsizetype n = 0; n < data.size(); ++n)
            QVERIFY2(tav::readPict(data.left(n)).isNull(), qPrintable(QString("kept %1 bytes").arg(n)));
        const QByteArray bare = data.mid(kFileHeader);
        for (qsizetype n = 0; n < bare.size(); ++n)
            QVERIFY2(tav::readPict(bare.left(n)).isNull(), qPrintable(QString("kept %1 bytes, no header").arg(n)));
    }
}

void TestPictReader::recognisesTheSignature()
{
    const QByteArray pict = readData("odd_33x7_direct.pict");
    QVERIFY(tav::looksLikePict(pict));
    QVERIFY(tav::looksLikePict(pict.mid(kFileHeader)));
    // 13 bytes of a headerless picture are too few for looksLikePict.
    QVERIFY(!tav::looksLikePict(pict.mid(kFileHeader).left(13)));
    QVERIFY(!tav::looksLikePict({}));
    QVERIFY(!tav::looksLikePict(readData("alpha_7x5.png")));
    QVERIFY(!tav::looksLikePict(readData("one_1x1.ppm")));
    // A version 1 picture is refused by the signature check as well as by readPict.
    QVERIFY(!tav::looksLikePict(version1Picture()));
}

// Damaged copies of every picture must never crash or read out of bounds (run it under
// -DTAVRENIX_SANITIZE=ON for the latter); TAV_PICT_MUTANTS sets how many.
void TestPictReader::survivesMutants()
{
    // Mutants start from each fixture with and without its header, plus a banded, a 16-bit and a
    // bitmap picture that the fixtures do not cover.
    QVector<QByteArray> seeds;
    for (const auto& [pict, source] : fixtures())
        seeds << readData(pict) << readData(pict).mid(kFileHeader);
    seeds << bands(patterned(8, 6, kFour)) << single(0x009A, fiveBitPhoto(17, 3), {.pixelSize = 16, .packType = 3})
          << single(0x0090, patterned(13, 5, kBlackWhite), {.pixelSize = 1, .bitmap = true});
    // TAV_PICT_MUTANTS overrides the default of 20000.
    const int mutants =
        qEnvironmentVariableIsSet("TAV_PICT_MUTANTS") ? qEnvironmentVariableIntValue("TAV_PICT_MUTANTS") : 20000;
    // A fixed seed makes the same mutants every run, so a failure can be reproduced.
    std::mt19937 random(20240613);
    QElapsedTimer clock;
    clock.start();
    int tried = 0, decoded = 0;
    // Also stops after 120 seconds, so a slow build does not stall the suite.
    for (; tried < mutants && clock.elapsed() < 120000; ++tried) {
        QByteArray data = seeds[int(random() % quint32(seeds.size()))];
        mutate(data, random);
        // The result is ignored; the call only has to come back without crashing.
        tav::looksLikePict(data);
        const QImage image = tav::readPict(data);
        const tav::RunPicture runs = tav::readPictRuns(data);  // none, or the same pixels
        QVERIFY(runs.isNull() || runs.toImage() == image);
        if (image.isNull())
            continue;
        ++decoded;
        // Any image a mutant still yields must stay within the 8192-pixel limit on both sides.
        QVERIFY(image.width() <= 8192 && image.height() <= 8192);
    }
    qInfo("%d mutants in %lld ms, %d still gave an image", tried, clock.elapsed(), decoded);
    // The time limit may cut the run short, but at least 1000 mutants, or all those asked for if
    // fewer, must have been tried.
    QVERIFY(tried >= qMin(mutants, 1000));
}

TAVRENIX_TEST_GUILESS_MAIN(TestPictReader)
#include "test_pict_reader.moc"
