#include "seams.h"
#include "fonts.h"
#include <QApplication>
#include <QDate>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QLocale>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace tav {

Seams& seams()
{
    static Seams s;
    return s;
}

qint64 ticks()
{
    if (seams().ticks)
        return seams().ticks();
    static QElapsedTimer clock = [] { QElapsedTimer t; t.start(); return t; }();
    return 3600 + clock.elapsed() * 60 / 1000;
}

void beep()
{
    if (seams().beep)
        return seams().beep();
    QApplication::beep();
}

QString todayShortDate()
{
    if (seams().todayShortDate)
        return seams().todayShortDate();
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
}

QStringList installedFonts()
{
    if (seams().installedFonts)
        return seams().installedFonts();
    // The names looked for in the list (the tick marks' symbol fonts), as the list would carry
    // them if installed. Only these: resolving a name loads a font, which start-up waits for.
    static const QStringList asked{"Monotype Sorts", "Zapf Dingbats"};
    return familiesWithTwins(QFontDatabase::families(), asked);
}

void openUrl(const QUrl& url)
{
    if (seams().openUrl)
        return seams().openUrl(url);
    QDesktopServices::openUrl(url);
}

bool runPageSetupDialog(QPageLayout& layout)
{
    if (seams().pageSetupDialog)
        return seams().pageSetupDialog(layout);
    QPrinter printer;
    QPageSetupDialog dialog(&printer);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    layout = printer.pageLayout();
    return true;
}

std::unique_ptr<QPrinter> runPrintDialog(const QPageLayout& layout)
{
    if (seams().printDialog)
        return seams().printDialog(layout);
    auto printer = std::make_unique<QPrinter>();
    if (layout.isValid())
        printer->setPageLayout(layout);
    QPrintDialog dialog(printer.get());
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return printer;
}

QString pageLayoutToText(const QPageLayout& layout)
{
    const QMarginsF m = layout.margins(QPageLayout::Point);
    const QSizeF size = layout.pageSize().size(QPageSize::Point);
    return QStringLiteral("%1;%2;%3;%4;%5,%6,%7,%8")
        .arg(layout.pageSize().key())
        .arg(layout.orientation() == QPageLayout::Landscape ? "landscape" : "portrait")
        .arg(size.width()).arg(size.height())
        .arg(m.left()).arg(m.top()).arg(m.right()).arg(m.bottom());
}

namespace {
// A standard page comes back by its key; any other keeps its confirmed size to the point,
// even when a standard size lies within a few points of it.
QPageSize keptPageSize(const QString& key, const QSizeF& points)
{
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        const auto standard = QPageSize::PageSizeId(id);
        if (standard != QPageSize::Custom && QPageSize::key(standard) == key
            && QPageSize::size(standard, QPageSize::Point) == points)
            return QPageSize(standard);
    }
    return QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch);
}
} // namespace

QPageLayout pageLayoutFromText(const QString& text)
{
    const QStringList parts = text.split(';');
    if (parts.size() != 5)
        return {};
    bool okW = false, okH = false;
    const QSizeF size(parts[2].toDouble(&okW), parts[3].toDouble(&okH));
    const QStringList m = parts[4].split(',');
    if (!okW || !okH || size.width() <= 0 || size.height() <= 0 || m.size() != 4)
        return {};
    QMarginsF margins(m[0].toDouble(), m[1].toDouble(), m[2].toDouble(), m[3].toDouble());
    const auto orientation = parts[1] == "landscape" ? QPageLayout::Landscape : QPageLayout::Portrait;
    QPageLayout layout(keptPageSize(parts[0], size), orientation, margins, QPageLayout::Point);
    return layout.isValid() ? layout : QPageLayout{};
}

} // namespace tav
