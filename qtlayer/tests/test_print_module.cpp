#include "qtlayer/seams.h"
#include "testing/test_main.h"

using namespace tav;

// The program does not link the print stack; its dialogs come from a module beside it,
// loaded on first use. A missing module or a misspelt entry point shows up here, not
// when a pupil asks for a report.
class TestPrintModule : public QObject {
    Q_OBJECT
private slots:
    void theDialogsComeFromTheModule() { QVERIFY(printDialogsAvailable()); }
};

TAVRENIX_TEST_MAIN(TestPrintModule)
#include "test_print_module.moc"
