// Shows one worked-example page, to look at it or take a screenshot:
//   show_page HelpWindow1          (browsing: Back, Close and Next)
//   show_page HelpWindow1 help     (as help: Close only)
// Not part of the program.
#include "worked_examples/example_pages.h"
#include "qtlayer/window.h"
#include "sums/module1.h"
#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        qWarning("usage: show_page PAGE [help]");
        return 2;
    }
    tav::resetSharedState();
    if (argc > 2 && QByteArray(argv[2]) == "help")
        tav::Module1.N = 1;
    tav::registerExamplePages();
    tav::showExamplePage(QString::fromLocal8Bit(argv[1]));
    return QApplication::exec();
}
