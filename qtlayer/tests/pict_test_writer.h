#pragma once
// Writes small PICT version 2 pictures the way QuickDraw lays them out, for the layouts
// that ImageMagick never writes.
#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QVector>

namespace pict_test {

// How a raster's pixels are stored.
struct Storage {
    int pixelSize = 8;      // 1, 2, 4, 8 (indexed), 16 or 32 (direct)
    bool bitmap = false;    // a 1-bit BitMap rather than a PixMap
    int packType = 0;       // direct pixels: 1 unpacked, 2 no pad byte, 3 and 4 PackBits
    int cmpCount = 3;       // 4 stores alpha
    bool deviceTable = false;
    int rowBytes = 0;       // 0: the smallest even count
};

inline int smallestRowBytes(int width, int pixelSize)
{
    const int bytes = (width * pixelSize + 7) / 8;
    return bytes + (bytes & 1);
}

// PackBits as QuickDraw writes it: repeat runs of three or more equal units, literals
// otherwise, so that a row never grows by more than one byte in 128.
inline QByteArray packBits(const QByteArray& row, int unit)
{
    QByteArray out;
    const int units = int(row.size()) / unit;
    const auto at = [&](int i) { return row.mid(qsizetype(i) * unit, unit); };
    const auto runAt = [&](int i) { return i + 2 < units && at(i) == at(i + 1) && at(i) == at(i + 2); };
    int i = 0;
    while (i < units) {
        if (runAt(i)) {
            int run = 3;
            while (i + run < units && run < 128 && at(i + run) == at(i))
                ++run;
            out += char(1 - run);
            out += at(i);
            i += run;
            continue;
        }
        int literal = 1;
        while (i + literal < units && literal < 128 && !runAt(i + literal))
            ++literal;
        out += char(literal - 1);
        out += row.mid(qsizetype(i) * unit, qsizetype(literal) * unit);
        i += literal;
    }
    return out;
}

class Writer {
public:
    explicit Writer(QRect frame, bool fileHeader = true)
    {
        if (fileHeader)
            data_ = QByteArray(512, '\0');
        start_ = data_.size();
        u16(0).rect(frame).u16(0x0011).u16(0x02FF);
    }

    Writer& u8(int v) { data_ += char(v); return *this; }
    Writer& u16(int v) { return u8(v >> 8).u8(v); }
    Writer& u32(quint32 v) { return u16(int(v >> 16)).u16(int(v & 0xFFFF)); }
    Writer& bytes(const QByteArray& b) { data_ += b; return *this; }
    Writer& rect(QRect r)
    {
        return u16(r.top()).u16(r.left()).u16(r.top() + r.height()).u16(r.left() + r.width());
    }
    Writer& op(int code)
    {
        if ((data_.size() - start_) & 1)
            data_ += '\0';
        return u16(code);
    }
    // HeaderOp: version -1 with a fixed-point frame, or -2 with resolution and source rectangle.
    Writer& header(int version, QRect source)
    {
        op(0x0C00).u16(version & 0xFFFF);
        if (version == -2)
            return u16(0).u32(0x00900000).u32(0x00900000).rect(source).u32(0);
        return u16(0xFFFF).u32(quint32(source.left()) << 16).u32(quint32(source.top()) << 16)
            .u32(quint32(source.right() + 1) << 16).u32(quint32(source.bottom() + 1) << 16).u32(0);
    }
    QByteArray end() { op(0x00FF); return data_; }

    // The opening of a raster opcode (0x0090, 0x0091, 0x0098, 0x0099, 0x009A, 0x009B) up to
    // its rows; bounds of `size` sit at `at`. Returns the rowBytes it wrote.
    int rasterHead(int opcode, QSize size, const Storage& s, const QVector<QRgb>& palette,
                   QRect src, QRect dst, QPoint at = {0, 0})
    {
        const bool direct = s.pixelSize >= 16;
        const int rowBytes = s.rowBytes ? s.rowBytes : smallestRowBytes(size.width(), s.pixelSize);
        op(opcode);
        if (opcode >= 0x009A)
            u32(0xFF); // baseAddr
        u16(rowBytes | (s.bitmap ? 0 : 0x8000)).rect(QRect(at, size));
        if (!s.bitmap) {
            u16(0).u16(s.packType).u32(0).u32(0x00480000).u32(0x00480000);
            u16(direct ? 16 : 0).u16(s.pixelSize).u16(direct ? s.cmpCount : 1);
            u16(s.pixelSize == 16 ? 5 : direct ? 8 : s.pixelSize).u32(0).u32(0).u32(0);
            if (!direct)
                colourTable(palette, s.deviceTable);
        }
        rect(src).rect(dst).u16(0);
        if (opcode & 1)
            u16(10).rect(dst); // a rectangular mask region
        return rowBytes;
    }

    // A whole raster opcode holding `image`, whose pixels must all be in `palette` when indexed.
    Writer& raster(int opcode, const QImage& image, const Storage& s, const QVector<QRgb>& palette,
                   QRect src, QRect dst, QPoint at = {0, 0})
    {
        const int rowBytes = rasterHead(opcode, image.size(), s, palette, src, dst, at);
        const bool direct = s.pixelSize >= 16;
        const bool unpackedDirect = direct && (s.packType == 1 || s.packType == 2);
        const bool packedRows = opcode >= 0x0098 && rowBytes >= 8 && !unpackedDirect;
        for (int y = 0; y < image.height(); ++y) {
            const QByteArray row = storeRow(image, y, s, palette, rowBytes, packedRows);
            if (!packedRows) {
                data_ += row;
                continue;
            }
            const QByteArray packed = packBits(row, s.pixelSize == 16 ? 2 : 1);
            if (rowBytes > 250)
                u16(int(packed.size()));
            else
                u8(int(packed.size()));
            data_ += packed;
        }
        return *this;
    }

private:
    void colourTable(const QVector<QRgb>& palette, bool device)
    {
        u32(0).u16(device ? 0x8000 : 0).u16(int(palette.size()) - 1);
        // A device table is read by position; otherwise entries name their value, so
        // write them backwards to show that order does not matter.
        for (int k = 0; k < palette.size(); ++k) {
            const int i = device ? k : int(palette.size()) - 1 - k;
            const QRgb c = palette[i];
            u16(device ? 0x5555 : i).u16(qRed(c) * 257).u16(qGreen(c) * 257).u16(qBlue(c) * 257);
        }
    }

    static QByteArray storeRow(const QImage& image, int y, const Storage& s, const QVector<QRgb>& palette,
                               int rowBytes, bool packedRows)
    {
        const int w = image.width();
        QByteArray row(qMax(rowBytes, (w * s.pixelSize + 7) / 8), '\0'); // rowBytes may be too small on purpose
        const auto pixel = [&](int x) { return image.pixel(x, y); };
        if (s.pixelSize <= 8) { // sizes that do not divide a byte stay zero
            const QVector<QRgb> colours = s.bitmap ? QVector<QRgb>{qRgb(255, 255, 255), qRgb(0, 0, 0)} : palette;
            for (int x = 0; x < w && 8 % s.pixelSize == 0; ++x) {
                const int bit = x * s.pixelSize;
                row[bit / 8] = char(row[bit / 8] | colours.indexOf(pixel(x)) << (8 - s.pixelSize - bit % 8));
            }
        } else if (s.pixelSize == 16) {
            for (int x = 0; x < w; ++x) {
                const QRgb c = pixel(x);
                const int v = (qRed(c) >> 3) << 10 | (qGreen(c) >> 3) << 5 | qBlue(c) >> 3;
                row[2 * x] = char(v >> 8);
                row[2 * x + 1] = char(v);
            }
        } else if (s.packType == 2 && rowBytes >= 8) { // pad byte dropped
            row.resize(3 * w);
            for (int x = 0; x < w; ++x) {
                row[3 * x] = char(qRed(pixel(x)));
                row[3 * x + 1] = char(qGreen(pixel(x)));
                row[3 * x + 2] = char(qBlue(pixel(x)));
            }
        } else if (!packedRows) { // interleaved, the high byte alpha or pad
            for (int x = 0; x < w; ++x) {
                const QRgb c = pixel(x);
                row[4 * x] = char(s.cmpCount == 4 ? qAlpha(c) : 0);
                row[4 * x + 1] = char(qRed(c));
                row[4 * x + 2] = char(qGreen(c));
                row[4 * x + 3] = char(qBlue(c));
            }
        } else { // one plane per component
            row.resize(qsizetype(s.cmpCount) * w);
            const int first = s.cmpCount == 4 ? w : 0;
            for (int x = 0; x < w; ++x) {
                const QRgb c = pixel(x);
                if (s.cmpCount == 4)
                    row[x] = char(qAlpha(c));
                row[first + x] = char(qRed(c));
                row[first + w + x] = char(qGreen(c));
                row[first + 2 * w + x] = char(qBlue(c));
            }
        }
        return row;
    }

    QByteArray data_;
    qsizetype start_ = 0;
};

} // namespace pict_test
