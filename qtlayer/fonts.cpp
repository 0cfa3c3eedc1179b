#include "fonts.h"
#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QRawFont>
#include <QRegularExpression>
#include <QtEndian>
#include <fontconfig/fontconfig.h>

namespace tav {

QFont pixelFont(const QString& family, int pixelSize, bool bold, bool italic)
{
    const bool system = family.isEmpty() || family.compare("System", Qt::CaseInsensitive) == 0;
    // Geneva is not installed here; its nearest twin is Helvetica, not the wider fallback.
    QFont font = system ? QApplication::font() : QFont(family == "Geneva" ? QStringLiteral("Helvetica") : family);
    if (!system)
        font.setStyleHint(family == "Courier" ? QFont::TypeWriter
                          : family == "Times" ? QFont::Serif : QFont::SansSerif);
    font.setPixelSize(pixelSize > 0 ? pixelSize : 13);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

namespace {

struct VerticalMetrics {
    double ascender = 0, descender = 0;  // in em
};

qint16 readInt16(const QByteArray& table, int offset)
{
    return qFromBigEndian<qint16>(reinterpret_cast<const uchar*>(table.constData()) + offset);
}

// The metrics in em as the font file gives them: OS/2's typographic ascender and
// descender, else hhea's; none when the file has neither table (then ascender is 0).
// The typographic values come first: the dingbat twin's hhea ascender is its Windows
// ascent, the typographic one its design ascender.
VerticalMetrics fileMetrics(const QRawFont& raw)
{
    const QByteArray head = raw.fontTable("head"), hhea = raw.fontTable("hhea"), os2 = raw.fontTable("OS/2");
    if (head.size() < 20)
        return {};
    const double unitsPerEm = qFromBigEndian<quint16>(reinterpret_cast<const uchar*>(head.constData()) + 18);
    if (unitsPerEm <= 0)
        return {};
    if (os2.size() >= 72 && readInt16(os2, 68) > 0)
        return {readInt16(os2, 68) / unitsPerEm, -readInt16(os2, 70) / unitsPerEm};
    if (hhea.size() >= 8 && readInt16(hhea, 4) > 0)
        return {readInt16(hhea, 4) / unitsPerEm, -readInt16(hhea, 6) / unitsPerEm};
    return {};
}

// The files of the face Qt chose (its family, weight and slant). Qt may draw a face from
// its Type 1 file, which has no such tables, while fontconfig also holds the same face as
// OpenType: the metrics are read from whichever file of the face has them.
QStringList faceFiles(const QFontInfo& info)
{
    QStringList files;
    QString family = info.family();
    family.remove(QRegularExpression(QStringLiteral(" \\[[^\\]]*\\]$")));  // Qt's " [foundry]"
    const QByteArray name = family.toUtf8();
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    FcPatternAddInteger(pattern, FC_WEIGHT, info.bold() ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, info.italic() ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
    if (FcFontSet* set = FcFontList(nullptr, pattern, objects)) {
        for (int i = 0; i < set->nfont; ++i) {
            FcChar8* file = nullptr;
            if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
                files << QString::fromUtf8(reinterpret_cast<const char*>(file));
        }
        FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    files.sort();  // the same choice on every run
    return files;
}

// Cached per face: every size of one face shares them.
VerticalMetrics faceMetrics(const QFont& font)
{
    static QHash<QString, VerticalMetrics> cache;
    QFont unit = font;
    unit.setPixelSize(100);
    unit.setUnderline(false);
    const QFontInfo info(unit);
    const QString key = info.family() + (info.bold() ? "/b" : "/") + (info.italic() ? "i" : "");
    if (const auto found = cache.constFind(key); found != cache.constEnd())
        return *found;
    VerticalMetrics m = fileMetrics(QRawFont::fromFont(unit));
    for (const QString& file : faceFiles(info)) {
        if (m.ascender > 0)
            break;
        m = fileMetrics(QRawFont(file, 100));
    }
    if (m.ascender <= 0) {
        const QFontMetricsF fm(unit);
        m = {fm.ascent() / 100.0, fm.descent() / 100.0};
    }
    cache.insert(key, m);
    return m;
}

// Every text asks on every layout and paint: remembered by the font's own key as well.
VerticalMetrics emMetrics(const QFont& font)
{
    static QHash<QString, VerticalMetrics> byFont;
    const QString key = font.key();
    if (const auto found = byFont.constFind(key); found != byFont.constEnd())
        return *found;
    return *byFont.insert(key, faceMetrics(font));
}

int pixelSizeOf(const QFont& font)
{
    return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

} // namespace

int fontAscender(const QFont& font) { return qRound(emMetrics(font).ascender * pixelSizeOf(font)); }
int fontDescender(const QFont& font) { return qRound(emMetrics(font).descender * pixelSizeOf(font)); }

int linePitch(const QFont& font)
{
    return font.pixelSize() + 1;
}

QStringList familiesWithTwins(QStringList families, const QStringList& names)
{
    const auto servedAs = [](const QString& name) { return QFontInfo(QFont(name)).family(); };
    const QString fallback = servedAs(QStringLiteral("Tavrenix No Such Font"));
    for (const QString& name : names) {
        if (families.contains(name, Qt::CaseInsensitive))
            continue;
        const QString twin = servedAs(name);
        if (twin.compare(fallback, Qt::CaseInsensitive) != 0 && families.contains(twin, Qt::CaseInsensitive))
            families << name;
    }
    return families;
}

} // namespace tav
