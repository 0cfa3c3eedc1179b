#include "seams.h"
#include "fonts.h"
#include <QApplication>
#include <QDate>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QLocale>
#include <QDir>
#include <QLibrary>
#include <QPagedPaintDevice>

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

namespace {
// An entry point of the print module (qtlayer/print_module), which is loaded the first time
// a dialog is asked for and stays loaded; nullptr when it cannot be loaded.
QFunctionPointer printModuleEntry(const char* name)
{
    static QLibrary* module = [] {
        const QDir exe(QCoreApplication::applicationDirPath());
        QStringList errors;
        for (const QString& path : {exe.filePath("tavrenix_print"), exe.filePath(QStringLiteral(TAVRENIX_PRINT_MODULE_FROM_BINDIR "/tavrenix_print"))}) {
            auto* library = new QLibrary(path);
            if (library->load())
                return library;
            errors << library->errorString();
            delete library;
        }
        qWarning("Tavrenix: no printing, the print module did not load: %s", qPrintable(errors.join("; ")));
        return static_cast<QLibrary*>(nullptr);
    }();
    return module ? module->resolve(name) : nullptr;
}
} // namespace

bool printDialogsAvailable()
{
    return printModuleEntry("tavrenixPageSetupDialog") && printModuleEntry("tavrenixPrintDialog");
}

bool runPageSetupDialog(QPageLayout& layout)
{
    if (seams().pageSetupDialog)
        return seams().pageSetupDialog(layout);
    using Dialog = bool (*)(QPageLayout*);
    const auto dialog = reinterpret_cast<Dialog>(printModuleEntry("tavrenixPageSetupDialog"));
    return dialog && dialog(&layout);
}

std::unique_ptr<QPagedPaintDevice> runPrintDialog(const QPageLayout& layout)
{
    if (seams().printDialog)
        return seams().printDialog(layout);
    using Dialog = QPagedPaintDevice* (*)(const QPageLayout*);
    const auto dialog = reinterpret_cast<Dialog>(printModuleEntry("tavrenixPrintDialog"));
    return std::unique_ptr<QPagedPaintDevice>(dialog ? dialog(&layout) : nullptr);
}

} // namespace tav
