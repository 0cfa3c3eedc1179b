#include "fonts.h"
#include <QApplication>
#include <QFontInfo>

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
