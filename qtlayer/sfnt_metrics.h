#pragma once
#include <QByteArray>
#include <QString>

namespace tav {

// A font's own vertical metrics in em: OS/2's typographic ascender and descender, else
// hhea's. An ascender of 0 means the font gives none.
struct EmMetrics {
    double ascender = 0, descender = 0;
};

// From the font's 'head', 'hhea' and 'OS/2' tables as the file stores them (a table may be
// cut short or missing: then it gives nothing). The typographic values come first: the
// dingbat twin's hhea ascender is its Windows ascent, the typographic one its design ascender.
EmMetrics emMetricsFromTables(const QByteArray& head, const QByteArray& hhea, const QByteArray& os2);

// The same, read from an OpenType or TrueType file (the first font of a collection) without
// loading the font: only the table directory and the start of those three tables are read.
// A file that is no such font, or is cut short, gives none.
EmMetrics sfntEmMetrics(const QString& path);

} // namespace tav
