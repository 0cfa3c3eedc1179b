#pragma once
#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>

class QPagedPaintDevice;

namespace tav {

// Everything the program takes from the world outside its own state goes through
// here, so tests can replace it. Each hook, when empty, does the real thing.
struct Seams {
    std::function<qint64()> ticks;                      // sixtieths of a second
    std::function<void()> beep;
    std::function<QString()> todayShortDate;
    std::function<QStringList()> installedFonts;
    std::function<void(const QUrl&)> openUrl;
    std::function<bool(QPageLayout&)> pageSetupDialog;  // true when confirmed
    // Returns a printer ready to paint on, or nullptr when the user cancels.
    std::function<std::unique_ptr<QPagedPaintDevice>(const QPageLayout&)> printDialog;
};

Seams& seams();

// Monotonic clock in sixtieths of a second. It starts at one minute, never at 0,
// so "0" can safely mean "no sum shown yet".
qint64 ticks();
void beep();
QString todayShortDate();
QStringList installedFonts();
void openUrl(const QUrl& url);
bool runPageSetupDialog(QPageLayout& layout);
// The real dialogs come from the print module, loaded on first use; without it they
// warn and act as if cancelled.
std::unique_ptr<QPagedPaintDevice> runPrintDialog(const QPageLayout& layout);
// Whether the print module loads and has both dialogs (without opening either).
bool printDialogsAvailable();

} // namespace tav
