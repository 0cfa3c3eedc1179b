// The "Teach Me" chain from the first lesson to the first worked-example page, walked
// with "Next" and back with "Back", every window the program's own.
#include "lessons/lesson_registry.h"
#include "practice/help_routing.h"
#include "qtlayer/window.h"
#include "testing/test_main.h"
#include "worked_examples/example_page.h"
#include "worked_examples/example_pages.h"
#include <QApplication>

using namespace tav;

namespace {

const QStringList Chain = {"Revision", "Revision2", "Revision3", "Revision4", "HelpWindow1"};

// The name a window is shown by: a page's own, else its class name.
QString windowName(const AppWindow* w)
{
    if (auto* page = dynamic_cast<const ExamplePage*>(w))
        return page->pageName();
    return QString(w->metaObject()->className()).section("::", -1);
}

// The windows of the program that are open now.
QStringList openWindows()
{
    QStringList names;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* w = qobject_cast<AppWindow*>(t); w && w->isVisible())
            names << windowName(w);
    return names;
}

AppWindow* openWindow()
{
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* w = qobject_cast<AppWindow*>(t); w && w->isVisible())
            return w;
    return nullptr;
}

} // namespace

class TestLessonChain : public QObject {
    Q_OBJECT

private slots:
    // Every window of the chain is registered at start-up and shows by its name.
    void initTestCase()
    {
        registerLessonWindows();
        registerExamplePages();
        for (const QString& name : Chain) {
            QVERIFY2(ShowHelpWindow(name), qPrintable(name));
            QCOMPARE(openWindows(), QStringList{name});
            openWindow()->close();
            QTest::qWait(0);
        }
        QVERIFY(openWindows().isEmpty());
    }

    void nextWalksToPageOneAndBackWalksHome()
    {
        QVERIFY(ShowHelpWindow(Chain.first()));
        QCOMPARE(openWindows(), QStringList{Chain.first()});
        for (int i = 1; i < Chain.size(); ++i) {
            QTest::mouseClick(openWindow()->control("NextButton"), Qt::LeftButton);
            QTest::qWait(0);
            QCOMPARE(openWindows(), QStringList{Chain[i]});
        }
        for (int i = Chain.size() - 2; i >= 0; --i) {
            QTest::mouseClick(openWindow()->control("BackButton"), Qt::LeftButton);
            QTest::qWait(0);
            QCOMPARE(openWindows(), QStringList{Chain[i]});
        }
        openWindow()->close();
    }
};

TAVRENIX_TEST_MAIN(TestLessonChain)
#include "test_lesson_chain.moc"
