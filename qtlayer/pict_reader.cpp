#include "pict_reader.h"
#include "run_picture.h"

#include <cstring>
#include <vector>

namespace tav {

namespace {

constexpr qsizetype kFileHeaderSize = 512;
constexpr int kMaxSide = 8192;

// Big-endian reader; a read past the end marks it failed and yields zeros from then on.
class Cursor {
public:
    Cursor(const uchar* data, qsizetype size) : data_(data), size_(size) {}

    bool ok() const { return ok_; }
    qsizetype remaining() const { return size_ - pos_; }

    const uchar* take(qint64 n)
    {
        if (!ok_ || n < 0 || n > remaining()) {
            ok_ = false;
            pos_ = size_;
            return nullptr;
        }
        const uchar* p = data_ + pos_;
        pos_ += n;
        return p;
    }
    void skip(qint64 n) { take(n); }
    // Version 2 opcodes start at even offsets from the start of the picture.
    void alignOpcode()
    {
        if (pos_ & 1)
            skip(1);
    }

    int u8()
    {
        const uchar* p = take(1);
        return p ? p[0] : 0;
    }
    int u16()
    {
        const uchar* p = take(2);
        return p ? (p[0] << 8 | p[1]) : 0;
    }
    int s16() { return qint16(u16()); }
    quint32 u32()
    {
        const uchar* p = take(4);
        return p ? (quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3]) : 0;
    }

private:
    const uchar* data_;
    qsizetype size_;
    qsizetype pos_ = 0;
    bool ok_ = true;
};

// A QuickDraw rectangle, stored top, left, bottom, right.
struct QdRect {
    int top = 0, left = 0, bottom = 0, right = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool fitsCap() const { return width() > 0 && height() > 0 && width() <= kMaxSide && height() <= kMaxSide; }
    QRect relativeTo(const QdRect& origin) const
    {
        return QRect(left - origin.left, top - origin.top, width(), height());
    }
};

QdRect readRect(Cursor& c)
{
    QdRect r;
    r.top = c.s16();
    r.left = c.s16();
    r.bottom = c.s16();
    r.right = c.s16();
    return r;
}

// Regions and polygons start with their size, which counts the size word itself.
bool skipSized(Cursor& c)
{
    const int size = c.u16();
    if (size < 10)
        return false;
    c.skip(size - 2);
    return c.ok();
}

// Rectangles, rounded rectangles, ovals, arcs, polygons and regions, 0x0030 to 0x008F.
bool skipShape(Cursor& c, int op)
{
    const bool sameShape = op & 0x08;
    switch (op >> 4) {
    case 0x6:
        c.skip(sameShape ? 4 : 12);
        return true;
    case 0x7:
    case 0x8:
        return sameShape || skipSized(c);
    default:
        if (!sameShape)
            c.skip(8);
        return true;
    }
}

// Skips an opcode that draws nothing this reader keeps. False when its length is unknown
// (pattern pixel maps) or it holds QuickTime data.
bool skipOpcode(Cursor& c, int op)
{
    constexpr int kClip = -1, kPixPat = -2;
    static constexpr signed char kLowLengths[0x24] = {
        0, kClip, 8, 2, 1, 2, 4, 4, 2, 8, 8, 4, 4, 2, 4, 4,                // 0x0000-0x000F
        8, 2, kPixPat, kPixPat, kPixPat, 2, 2, 0, 0, 0, 6, 6, 0, 6, 0, 6, // 0x0010-0x001F
        8, 4, 6, 2};                                                       // 0x0020-0x0023
    if (op == 0x8200 || op == 0x8201)
        return false;
    if (op >= 0x8100 || (op >= 0x00D0 && op < 0x0100)) {
        c.skip(c.u32());
        return true;
    }
    if (op >= 0x8000 || (op >= 0x00B0 && op < 0x00D0))
        return true;
    if (op >= 0x0100) {
        c.skip(2 * (op >> 8));
        return true;
    }
    if (op == 0x00A0) {
        c.skip(2);
        return true;
    }
    if (op == 0x00A1)
        c.skip(2);
    if (op >= 0x0092) { // reserved ranges and long comments carry their length
        c.skip(c.u16());
        return true;
    }
    if (op >= 0x0090)
        return false; // raster opcodes are read, never skipped
    if (op >= 0x0030)
        return skipShape(c, op);
    if (op >= 0x0028 && op <= 0x002B) { // text: position, then a counted string
        static constexpr int kTextLead[] = {4, 1, 1, 2};
        c.skip(kTextLead[op - 0x0028]);
        c.skip(c.u8());
        return true;
    }
    if (op >= 0x0024) {
        c.skip(c.u16());
        return true;
    }
    const int length = kLowLengths[op];
    if (length == kClip)
        return skipSized(c);
    if (length == kPixPat)
        return false;
    c.skip(length);
    return true;
}

enum class Layout { Indexed, Rgb555, Xrgb, Rgb, Planar };
enum class Packing { None, Bytes, Words };

// The bitmap or pixel map of one raster opcode and how its rows are stored.
struct Raster {
    int rowBytes = 0;
    QdRect bounds;
    int pixelSize = 1;
    int cmpCount = 1;
    int packType = 0;
    std::vector<QRgb> palette;
    Layout layout = Layout::Indexed;
    Packing packing = Packing::None;
    int minRowLength = 0; // bytes of pixels a row must give
    int maxRowLength = 0; // bytes of an unpacked row, and the most a packed row may give

    bool carriesAlpha() const { return cmpCount == 4 && (layout == Layout::Xrgb || layout == Layout::Planar); }
};

bool readColourTable(Cursor& c, Raster& r)
{
    c.skip(4); // seed
    const bool byPosition = c.u16() & 0x8000; // device tables are indexed by position
    const int entries = c.s16() + 1;
    if (entries < 0)
        return false;
    r.palette.assign(std::size_t(1) << r.pixelSize, qRgb(0, 0, 0));
    for (int i = 0; i < entries && c.ok(); ++i) {
        const int value = c.u16();
        const int red = c.u16(), green = c.u16(), blue = c.u16();
        const int index = byPosition ? i : value;
        if (index < int(r.palette.size()))
            r.palette[std::size_t(index)] = qRgb(red >> 8, green >> 8, blue >> 8);
    }
    return c.ok();
}

bool readRasterHeader(Cursor& c, bool direct, Raster& r)
{
    const int rowBytes = c.u16();
    r.rowBytes = rowBytes & 0x3FFF; // the top bits are flags
    r.bounds = readRect(c);
    if (!(rowBytes & 0x8000)) { // a plain bitmap: 0 is white, 1 is black
        r.palette = {qRgb(255, 255, 255), qRgb(0, 0, 0)};
        return !direct && c.ok();
    }
    c.skip(2); // pmVersion
    r.packType = c.u16();
    c.skip(4 + 4 + 4 + 2); // packSize, hRes, vRes, pixelType
    r.pixelSize = c.u16();
    r.cmpCount = c.u16();
    c.skip(2 + 4 + 4 + 4); // cmpSize, planeBytes, pmTable, pmReserved
    if (direct)
        return c.ok() && (r.pixelSize == 16 || r.pixelSize == 32);
    if (r.pixelSize != 1 && r.pixelSize != 2 && r.pixelSize != 4 && r.pixelSize != 8)
        return false;
    return readColourTable(c, r);
}

// QuickDraw leaves rows under 8 bytes unpacked; ImageMagick packs them all the same, so
// the caller reads a picture with such rows both ways.
bool chooseRowFormat(Raster& r, bool packedOpcode, bool narrowRowsPacked)
{
    const int width = r.bounds.width();
    const qint64 pixelBytes = (qint64(width) * r.pixelSize + 7) / 8;
    if (!r.bounds.fitsCap() || r.rowBytes < pixelBytes)
        return false;
    r.layout = r.pixelSize == 32 ? Layout::Xrgb : r.pixelSize == 16 ? Layout::Rgb555 : Layout::Indexed;
    r.packing = Packing::None;
    r.minRowLength = int(pixelBytes);
    r.maxRowLength = r.rowBytes;
    if (!packedOpcode || (r.rowBytes < 8 && !narrowRowsPacked))
        return true;
    if (r.pixelSize >= 16 && r.packType == 1) // direct pixels stored unpacked
        return true;
    switch (r.pixelSize) {
    case 16:
        r.packing = Packing::Words;
        return r.packType == 0 || r.packType == 3;
    case 32:
        if (r.packType == 2) { // pad byte dropped, nothing else
            r.layout = Layout::Rgb;
            r.minRowLength = r.maxRowLength = width * 3;
            return true;
        }
        r.layout = Layout::Planar;
        r.packing = Packing::Bytes;
        r.minRowLength = width * r.cmpCount;
        return (r.packType == 0 || r.packType == 4) && (r.cmpCount == 3 || r.cmpCount == 4);
    default:
        r.packing = Packing::Bytes;
        return true;
    }
}

// The fewest bytes the rows can take, so that a short file cannot ask for a large image.
qint64 leastRasterBytes(const Raster& r)
{
    const qint64 perRow = r.packing == Packing::None
        ? r.maxRowLength
        : (r.rowBytes > 250 ? 2 : 1) + (r.minRowLength + 127) / 128;
    return perRow * r.bounds.height();
}

// Expands one PackBits row; `unit` is 1 for bytes, 2 for 16-bit pixels. False when the row
// ends inside a run or gives more than `capacity` bytes.
bool unpackBits(const uchar* in, int inLength, int unit, uchar* out, int capacity, int& outLength)
{
    outLength = 0;
    int i = 0;
    while (i < inLength) {
        const int n = static_cast<signed char>(in[i++]);
        if (n == -128)
            continue;
        const int units = n >= 0 ? n + 1 : 1 - n;
        const int produced = units * unit;
        const int consumed = n >= 0 ? produced : unit;
        if (consumed > inLength - i || produced > capacity - outLength)
            return false;
        if (n >= 0)
            std::memcpy(out + outLength, in + i, std::size_t(produced));
        else if (unit == 1)
            std::memset(out + outLength, in[i], std::size_t(units));
        else
            for (int k = 0; k < produced; ++k)
                out[outLength + k] = in[i + k % unit];
        i += consumed;
        outLength += produced;
    }
    return true;
}

// Returns the unpacked bytes of the next row, or nullptr when it is malformed.
const uchar* readRow(Cursor& c, const Raster& r, std::vector<uchar>& buffer)
{
    if (r.packing == Packing::None)
        return c.take(r.maxRowLength);
    const int count = r.rowBytes > 250 ? c.u16() : c.u8();
    const uchar* packed = c.take(count);
    int length = 0;
    if (!packed
        || !unpackBits(packed, count, r.packing == Packing::Words ? 2 : 1, buffer.data(), r.maxRowLength, length)
        || length < r.minRowLength)
        return nullptr;
    return buffer.data();
}

int expand5(int v) { return (v << 3) | (v >> 2); }

void convertRow(const uchar* row, const Raster& r, QRgb* out)
{
    const int width = r.bounds.width();
    switch (r.layout) {
    case Layout::Indexed: {
        const int bits = r.pixelSize, mask = (1 << bits) - 1;
        for (int x = 0; x < width; ++x) {
            const int bit = x * bits;
            out[x] = r.palette[std::size_t((row[bit >> 3] >> (8 - bits - (bit & 7))) & mask)];
        }
        break;
    }
    case Layout::Rgb555:
        for (int x = 0; x < width; ++x) {
            const int v = row[2 * x] << 8 | row[2 * x + 1];
            out[x] = qRgb(expand5(v >> 10 & 31), expand5(v >> 5 & 31), expand5(v & 31));
        }
        break;
    case Layout::Xrgb:
        for (int x = 0; x < width; ++x) {
            const uchar* p = row + 4 * x;
            out[x] = qRgba(p[1], p[2], p[3], r.cmpCount == 4 ? p[0] : 255);
        }
        break;
    case Layout::Rgb:
        for (int x = 0; x < width; ++x)
            out[x] = qRgb(row[3 * x], row[3 * x + 1], row[3 * x + 2]);
        break;
    case Layout::Planar: { // one plane per component: alpha (when there are four), red, green, blue
        const uchar* red = r.cmpCount == 4 ? row + width : row;
        const uchar *green = red + width, *blue = green + width;
        if (r.cmpCount == 4) {
            for (int x = 0; x < width; ++x)
                out[x] = qRgba(red[x], green[x], blue[x], row[x]);
        } else {
            for (int x = 0; x < width; ++x)
                out[x] = qRgb(red[x], green[x], blue[x]);
        }
        break;
    }
    }
}

bool everyAlphaIs(const QImage& image, int alpha)
{
    const int width = image.width(), height = image.height();
    for (int y = 0; y < height; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x)
            if (qAlpha(line[x]) != alpha)
                return false;
    }
    return true;
}

// Writers that leave the alpha byte at zero mean an opaque picture.
void makeOpaqueIfAlphaUnused(QImage& image)
{
    if (!everyAlphaIs(image, 0))
        return;
    const int width = image.width(), height = image.height();
    for (int y = 0; y < height; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] |= 0xff000000u;
    }
}

// Reads the raster's rows from the top: each is converted into sink.row(y) and then handed
// to sink.filled(pixels). False when a row is malformed or the data is too short for them.
template <typename Sink>
bool readRasterRows(Cursor& c, const Raster& r, Sink& sink)
{
    if (c.remaining() < leastRasterBytes(r))
        return false;
    std::vector<uchar> buffer(std::size_t(r.maxRowLength));
    for (int y = 0; y < r.bounds.height(); ++y) {
        const uchar* row = readRow(c, r, buffer);
        if (!row)
            return false;
        QRgb* pixels = sink.row(y);
        convertRow(row, r, pixels);
        sink.filled(pixels);
    }
    return true;
}

struct ImageSink {
    QImage& image;
    QRgb* row(int y) { return reinterpret_cast<QRgb*>(image.scanLine(y)); }
    void filled(const QRgb*) {}
};

// Rows go straight into runs through one row of pixels.
struct RunSink {
    RunPicture& runs;
    std::vector<QRgb> line;
    QRgb* row(int) { return line.data(); }
    void filled(const QRgb* pixels) { runs.addRow(pixels); }
};

QImage readRasterPixels(Cursor& c, const Raster& r)
{
    QImage image(r.bounds.width(), r.bounds.height(), QImage::Format_ARGB32);
    ImageSink sink{image};
    if (image.isNull() || !readRasterRows(c, r, sink))
        return {};
    if (r.carriesAlpha())
        makeOpaqueIfAlphaUnused(image);
    return image;
}

// Copies the `from` part of the raster onto `to` on the canvas, scaling by nearest pixel.
void drawRaster(QImage& canvas, const QImage& raster, const QRect& from, const QRect& to)
{
    if (from.isEmpty() || to.isEmpty())
        return;
    const QRect area = to & canvas.rect();
    if (area.isEmpty())
        return;
    // The source column of each canvas column, worked out once for all rows (-1: none).
    std::vector<int> columns(std::size_t(area.width()));
    for (int x = area.left(); x <= area.right(); ++x) {
        const qint64 sx = from.left() + qint64(x - to.left()) * from.width() / to.width();
        columns[std::size_t(x - area.left())] = sx >= 0 && sx < raster.width() ? int(sx) : -1;
    }
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const qint64 sy = from.top() + qint64(y - to.top()) * from.height() / to.height();
        if (sy < 0 || sy >= raster.height())
            continue;
        const QRgb* in = reinterpret_cast<const QRgb*>(raster.constScanLine(int(sy)));
        QRgb* out = reinterpret_cast<QRgb*>(canvas.scanLine(y)) + area.left();
        for (std::size_t k = 0; k < columns.size(); ++k)
            if (columns[k] >= 0)
                out[k] = in[columns[k]];
    }
}

// Plays one picture's opcodes, keeping only the rasters; transfer modes, clip and mask
// regions are not applied. Given runs, it reads only a picture whose one raster fills the
// frame with opaque pixels, straight into those runs, and refuses any other.
class PictDecoder {
public:
    PictDecoder(const QByteArray& data, qsizetype start, bool narrowRowsPacked, RunPicture* runs = nullptr)
        : c_(reinterpret_cast<const uchar*>(data.constData()) + start, data.size() - start),
          narrowRowsPacked_(narrowRowsPacked), runs_(runs)
    {
    }

    QImage decode() { return play() ? finished() : QImage(); }

    // Every opcode up to the end of the picture read.
    bool play()
    {
        c_.skip(2); // picSize: meaningless past version 1
        frame_ = readRect(c_);
        if (c_.u16() != 0x0011 || c_.u16() != 0x02FF)
            return false;
        for (;;) {
            c_.alignOpcode();
            const int op = c_.u16();
            if (!c_.ok())
                return false;
            if (op == 0x00FF)
                return true;
            if (!readOpcode(op) || !c_.ok())
                return false;
        }
    }

    bool sawNarrowRows() const { return sawNarrowRows_; }
    bool streamed() const { return streamed_; }
    bool refused() const { return refused_; }

private:
    bool readOpcode(int op)
    {
        switch (op) {
        case 0x0C00:
            readHeader();
            return true;
        case 0x0090: case 0x0091: case 0x0098: case 0x0099: case 0x009A: case 0x009B:
            return readBits(op);
        default:
            return skipOpcode(c_, op);
        }
    }

    void readHeader()
    {
        const int version = c_.s16();
        c_.skip(2 + 4 + 4); // reserved, hRes, vRes
        const QdRect source = readRect(c_);
        c_.skip(4);
        // An extended header gives the frame at the resolution the pixels were drawn in.
        if (version == -2 && source.fitsCap() && !drawn())
            frame_ = source;
    }

    bool readBits(int op)
    {
        const bool direct = op >= 0x009A;
        const bool packed = op >= 0x0098;
        if (direct)
            c_.skip(4); // baseAddr
        Raster r;
        if (!readRasterHeader(c_, direct, r))
            return false;
        const QdRect source = readRect(c_);
        const QdRect destination = readRect(c_);
        c_.skip(2); // transfer mode
        if ((op & 1) && !skipSized(c_)) // mask region
            return false;
        if (packed && r.rowBytes < 8)
            sawNarrowRows_ = true;
        if (!chooseRowFormat(r, packed, narrowRowsPacked_))
            return false;
        const QRect whole(0, 0, r.bounds.width(), r.bounds.height());
        const QRect from = source.relativeTo(r.bounds), to = destination.relativeTo(frame_);
        // The usual picture is one raster that fills the frame pixel for pixel: it becomes
        // the canvas as it stands, with no white canvas to fill and copy onto.
        const bool fillsFrame = frame_.width() == whole.width() && frame_.height() == whole.height()
            && from == whole && to == from;
        if (runs_)
            return readRuns(r, fillsFrame);
        const QImage pixels = readRasterPixels(c_, r);
        if (pixels.isNull())
            return false;
        alphaRead_ = alphaRead_ || r.carriesAlpha();
        if (canvas_.isNull() && fillsFrame) {
            canvas_ = pixels;
            return true;
        }
        if (!makeCanvas())
            return false;
        drawRaster(canvas_, pixels, from, to);
        return true;
    }

    bool readRuns(const Raster& r, bool fillsFrame)
    {
        if (drawn() || !fillsFrame || r.carriesAlpha()) {
            refused_ = true;
            return false;
        }
        *runs_ = RunPicture(r.bounds.width());
        RunSink sink{*runs_, std::vector<QRgb>(std::size_t(r.bounds.width()))};
        streamed_ = readRasterRows(c_, r, sink);
        return streamed_;
    }

    bool drawn() const { return !canvas_.isNull() || streamed_; }

    bool makeCanvas()
    {
        if (!canvas_.isNull())
            return true;
        if (!frame_.fitsCap())
            return false;
        canvas_ = QImage(frame_.width(), frame_.height(), QImage::Format_ARGB32);
        canvas_.fill(Qt::white); // a fresh QuickDraw port's background
        return !canvas_.isNull();
    }

    QImage finished()
    {
        if (canvas_.isNull())
            return {}; // no raster: a vector-only picture
        // Only a raster with an alpha channel can leave a pixel less than opaque.
        if (!alphaRead_ || everyAlphaIs(canvas_, 255))
            canvas_.reinterpretAsFormat(QImage::Format_RGB32);
        return canvas_;
    }

    Cursor c_;
    QdRect frame_;
    QImage canvas_;
    bool narrowRowsPacked_;
    bool sawNarrowRows_ = false;
    bool alphaRead_ = false;
    RunPicture* runs_;
    bool streamed_ = false;
    bool refused_ = false;
};

bool hasSignature(const QByteArray& data, qsizetype start)
{
    static constexpr char kVersion2[] = {0x00, 0x11, 0x02, char(0xFF)};
    return data.size() >= start + 14 && std::memcmp(data.constData() + start + 10, kVersion2, 4) == 0;
}

} // namespace

QImage readPict(const QByteArray& data)
{
    for (const qsizetype start : {kFileHeaderSize, qsizetype(0)}) {
        if (!hasSignature(data, start))
            continue;
        for (const bool narrowRowsPacked : {true, false}) {
            PictDecoder decoder(data, start, narrowRowsPacked);
            QImage image = decoder.decode();
            if (!image.isNull())
                return image;
            if (!decoder.sawNarrowRows())
                break;
        }
    }
    return {};
}

RunPicture readPictRuns(const QByteArray& data)
{
    // The same tries in the same order as readPict, so that the same reading wins.
    for (const qsizetype start : {kFileHeaderSize, qsizetype(0)}) {
        if (!hasSignature(data, start))
            continue;
        for (const bool narrowRowsPacked : {true, false}) {
            RunPicture runs;
            PictDecoder decoder(data, start, narrowRowsPacked, &runs);
            if (decoder.play() && decoder.streamed())
                return runs;
            if (decoder.refused())
                return {};
            if (!decoder.sawNarrowRows())
                break;
        }
    }
    return {};
}

bool looksLikePict(const QByteArray& data)
{
    return hasSignature(data, kFileHeaderSize) || hasSignature(data, 0);
}

} // namespace tav
