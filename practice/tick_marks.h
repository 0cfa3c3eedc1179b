#pragma once
#include <QString>
#include <QStringList>

namespace tav {

// The tick and cross that mark each answer, and the font the reports print them in:
// a symbol font's check mark and ballot X when one is installed, else a square-root
// sign and a capital X in Geneva.
struct TickMarks {
    QString font;
    QString tick;
    QString cross;
};

// Walks the installed fonts from the last to the first; the first whose whole name is
// "Zapf Dingbats" or "Monotype Sorts" (in any case) wins, with its name as listed.
TickMarks ChooseTickMarks(const QStringList& installedFonts);

} // namespace tav
