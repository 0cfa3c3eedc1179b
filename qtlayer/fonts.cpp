#include "fonts.h"
#include "sfnt_metrics.h"
#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QRawFont>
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

// The metrics of the file Qt draws the face from; none when that is a Type 1 file.
EmMetrics drawnFileMetrics(const QFont& font)
{
    const QRawFont raw = QRawFont::fromFont(font);  // the font's own engine: nothing is loaded
    return emMetricsFromTables(raw.fontTable("head"), raw.fontTable("hhea"), raw.fontTable("OS/2"));
}

// The files of the face Qt chose (its family, weight and slant). Qt may draw a face from
// its Type 1 file, which has no such tables, while fontconfig also holds the same face as
// OpenType: the metrics are read from whichever file of the face has them.
QStringList faceFiles(const QFontInfo& info)
{
    QStringList files;
    QString family = info.family();
    if (const qsizetype foundry = family.lastIndexOf(QLatin1String(" ["));
        foundry > 0 && family.endsWith(QLatin1Char(']')))
        family.truncate(foundry);  // Qt's " [foundry]"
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

// Cached per face: every size of one face shares them. The face is the one Qt resolves
// for the font at its own size (the engine drawing needs anyway): a scalable face is the
// same at every size.
EmMetrics faceMetrics(const QFont& font)
{
    static QHash<QString, EmMetrics> cache;
    const QFontInfo info(font);
    const QString key = info.family() + (info.bold() ? "/b" : "/") + (info.italic() ? "i" : "");
    if (const auto found = cache.constFind(key); found != cache.constEnd())
        return *found;
    EmMetrics m = drawnFileMetrics(font);
    for (const QString& file : faceFiles(info)) {
        if (m.ascender > 0)
            break;
        m = sfntEmMetrics(file);  // the table directory and three small tables, not the font
    }
    if (m.ascender <= 0) {
        QFont unit = font;
        unit.setPixelSize(100);
        const QFontMetricsF fm(unit);
        m = {fm.ascent() / 100.0, fm.descent() / 100.0};
    }
    cache.insert(key, m);
    return m;
}

// Every text asks on every layout and paint: remembered by the font itself as well.
EmMetrics emMetrics(const QFont& font)
{
    static QHash<QFont, EmMetrics> byFont;
    if (const auto found = byFont.constFind(font); found != byFont.constEnd())
        return *found;
    return *byFont.insert(font, faceMetrics(font));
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
