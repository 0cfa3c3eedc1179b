#pragma once
#include <QFont>
#include <QString>
#include <QStringList>

namespace tav {

// Sizes are pixels (the program's layout is in points at 1 pt = 1 px).
// "System" (or an empty family) is the platform's UI font at that pixel size;
// size 0 means the system's own size.
QFont pixelFont(const QString& family, int pixelSize, bool bold = false, bool italic = false);

// The font's own ascender and descender (its OS/2 typographic values, else its 'hhea'
// ones), in whole pixels at the font's pixel size. The layout puts a text's first
// baseline this far below the top of its box. QFontMetrics::ascent() is the larger
// Windows ascent for many fonts (1.075 em for the Helvetica twin against its own
// 0.729 em). Read once per face, from the face's OpenType file where Qt draws it from a
// Type 1 file; a face without those tables falls back to QFontMetrics.
int fontAscender(const QFont& font);
int fontDescender(const QFont& font);

// Distance between two baselines for a font of that pixel size: tight, as the layout expects.
int linePitch(const QFont& font);

// The installed families, followed by each of `names` that is not among them but that
// fontconfig serves from an installed twin under another name (fonts-urw-base35 serves
// "Zapf Dingbats" as D050000L). A name that only gets the general fallback is left out.
QStringList familiesWithTwins(QStringList families, const QStringList& names);

} // namespace tav
