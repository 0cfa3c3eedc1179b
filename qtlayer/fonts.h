#pragma once
#include <QFont>
#include <QString>
#include <QStringList>

namespace tav {

// Sizes are pixels (the program's layout is in points at 1 pt = 1 px).
// "System" (or an empty family) is the platform's UI font at that pixel size;
// size 0 means the system's own size.
QFont pixelFont(const QString& family, int pixelSize, bool bold = false, bool italic = false);

// Distance between two baselines for a font of that pixel size: tight, as the layout expects.
int linePitch(const QFont& font);

// The installed families, followed by each of `names` that is not among them but that
// fontconfig serves from an installed twin under another name (fonts-urw-base35 serves
// "Zapf Dingbats" as D050000L). A name that only gets the general fallback is left out.
QStringList familiesWithTwins(QStringList families, const QStringList& names);

} // namespace tav
