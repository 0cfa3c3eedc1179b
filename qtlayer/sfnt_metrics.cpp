/*
 * Reads a font's vertical metrics straight from its sfnt bytes, without loading the font.
 * sfntEmMetrics opens the file and, for a collection, follows its header to the first font. It
 * checks the version, walks the table directory and reads only the first bytes of head, hhea and
 * OS/2, then passes them to emMetricsFromTables. That function divides the chosen ascender and
 * descender by unitsPerEm from head. Each failure along the way returns a zero EmMetrics.
 */
#include "sfnt_metrics.h"
#include <QFile>
#include <QtEndian>

namespace tav {

namespace {

// The bytes of each table that the metrics use.
constexpr qint64 kHeadBytes = 20, kHheaBytes = 8, kOs2Bytes = 72;
// Caps the directory read at 1024 records of 16 bytes, 16384 bytes, whatever count the header
// claims.
constexpr quint32 kMaxTables = 1024;

// Big-endian reads at a byte offset; every caller checks the array's size before reading.
quint16 u16(const QByteArray& bytes, qsizetype offset)
{
    return qFromBigEndian<quint16>(reinterpret_cast<const uchar*>(bytes.constData()) + offset);
}

quint32 u32(const QByteArray& bytes, qsizetype offset)
{
    return qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(bytes.constData()) + offset);
}

qint16 s16(const QByteArray& bytes, qsizetype offset) { return qint16(u16(bytes, offset)); }

// Empty when the seek fails and shorter than asked when the file ends early; callers catch both by
// checking the size.
QByteArray readAt(QFile& file, qint64 offset, qint64 length)
{
    if (!file.seek(offset))
        return {};
    return file.read(length);
}

// The start of a table, at most `wanted` bytes and never past its own length.
QByteArray readTable(QFile& file, quint32 offset, quint32 length, qint64 wanted)
{
    return readAt(file, offset, std::min<qint64>(length, wanted));
}

} // namespace

EmMetrics emMetricsFromTables(const QByteArray& head, const QByteArray& hhea, const QByteArray& os2)
{
    // 20 bytes reach past unitsPerEm, the two bytes at offset 18; a shorter or missing head gives
    // nothing, as does unitsPerEm 0.
    if (head.size() < kHeadBytes)
        return {};
    const double unitsPerEm = u16(head, 18);
    if (unitsPerEm <= 0)
        return {};
    // 72 bytes hold both OS/2 values, at 68 and 70. Example: unitsPerEm 1000, ascender 800 and
    // descender -200 give {0.8, 0.2}, the descender negated so that it comes out positive. An
    // ascender of 0 or less falls through to hhea's values at 4 and 6.
    if (os2.size() >= kOs2Bytes && s16(os2, 68) > 0)
        return {s16(os2, 68) / unitsPerEm, -s16(os2, 70) / unitsPerEm};
    if (hhea.size() >= kHheaBytes && s16(hhea, 4) > 0)
        return {s16(hhea, 4) / unitsPerEm, -s16(hhea, 6) / unitsPerEm};
    return {};
}

EmMetrics sfntEmMetrics(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    qint64 start = 0;
    QByteArray header = readAt(file, 0, 12);
    if (header.size() < 12)
        return {};
    // In a collection the count at offset 8 must be non-zero and offset 12 gives the first font's
    // header. Table offsets are still used as positions in the whole file.
    if (header.startsWith("ttcf")) {  // a collection: its first font
        const QByteArray offsets = readAt(file, 0, 16);
        if (offsets.size() < 16 || u32(offsets, 8) == 0)
            return {};
        start = u32(offsets, 12);
        header = readAt(file, start, 12);
        if (header.size() < 12)
            return {};
    }
    const quint32 version = u32(header, 0);
    if (version != 0x00010000 && version != 0x4F54544F /* OTTO */ && version != 0x74727565 /* true */)
        return {};
    const quint32 tables = u16(header, 4);
    if (tables == 0 || tables > kMaxTables)
        return {};
    // Each directory record is 16 bytes: the tag at 0, the table's offset at 8 and its length at
    // 12.
    const QByteArray directory = readAt(file, start + 12, qint64(tables) * 16);
    if (directory.size() < qsizetype(tables) * 16)
        return {};
    QByteArray head, hhea, os2;
    for (quint32 i = 0; i < tables; ++i) {
        const qsizetype record = qsizetype(i) * 16;
        const QByteArray tag = directory.mid(record, 4);
        const quint32 offset = u32(directory, record + 8), length = u32(directory, record + 12);
        // A tag that occurs twice keeps the later table; other tags are ignored.
        if (tag == "head")
            head = readTable(file, offset, length, kHeadBytes);
        else if (tag == "hhea")
            hhea = readTable(file, offset, length, kHheaBytes);
        else if (tag == "OS/2")
            os2 = readTable(file, offset, length, kOs2Bytes);
    }
    return emMetricsFromTables(head, hhea, os2);
}

} // namespace tav
