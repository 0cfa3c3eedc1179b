/*
 * Picks the report marks: a check mark and ballot X in the last-listed Zapf Dingbats or Monotype
 * Sorts font, else a root sign and X in Geneva.
 */
#include "tick_marks.h"

namespace tav {

TickMarks ChooseTickMarks(const QStringList& installedFonts)
{
    for (auto i = installedFonts.size() - 1; i >= 0; --i) {
        const QString& name = installedFonts[i];
        if (name.compare(u"Zapf Dingbats", Qt::CaseInsensitive) == 0
            || name.compare(u"Monotype Sorts", Qt::CaseInsensitive) == 0)
            return {name, QStringLiteral("\u2713"), QStringLiteral("\u2717")};
    }
    return {QStringLiteral("Geneva"), QStringLiteral("\u221A"), QStringLiteral("X")};
}

} // namespace tav
