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

} // namespace tav
