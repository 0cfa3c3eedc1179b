// The real print and page-setup dialogs, in a module of their own that the program loads on
// first use: the print stack (Qt Print Support and what it pulls in) stays out of start-up.
// The entry points match qtlayer/seams.cpp, which is their only caller.
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <memory>

extern "C" Q_DECL_EXPORT bool tavrenixPageSetupDialog(QPageLayout* layout)
{
    QPrinter printer;
    QPageSetupDialog dialog(&printer);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *layout = printer.pageLayout();
    return true;
}

// A printer ready to paint on (the caller owns it), or nullptr when the user cancels.
extern "C" Q_DECL_EXPORT QPagedPaintDevice* tavrenixPrintDialog(const QPageLayout* layout)
{
    auto printer = std::make_unique<QPrinter>();
    if (layout->isValid())
        printer->setPageLayout(*layout);
    QPrintDialog dialog(printer.get());
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return printer.release();
}
