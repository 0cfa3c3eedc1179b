// The "Teach Me" chain from the first lesson to the first worked-example page, walked
// with "Next" and back with "Back". A window of the chain that this build does not have
// yet is played by a stand-in with the same two buttons.
#include "worked_examples/example_page.h"
#include "worked_examples/example_pages.h"
#include "lessons/lesson_registry.h"
#include "practice/help_routing.h"
#include "qtlayer/control_table.h"
#include "qtlayer/window.h"
#include <QApplication>
#include <QtTest>

using namespace tav;

namespace {

const QStringList Chain = {"Revision", "Revision2", "Revision3", "Revision4", "HelpWindow1"};

// A window of the chain: "Back" and "Next" close it, then show its neighbours by name.
class StandIn : public AppWindow {
public:
    StandIn(const QString& name, QString back, QString next)
        : AppWindow(MovableModal, QStringLiteral("Tavrenix"), 120, 40), back_(std::move(back)), next_(std::move(next))
    {
        setObjectName(name);
    }

protected:
    void buildControls() override
    {
        addControls(this, {
            {.kind = ControlKind::Button, .name = "BackButton", .x = 4, .y = 10, .w = 52, .h = 20, .text = "Back"},
            {.kind = ControlKind::Button, .name = "NextButton", .x = 64, .y = 10, .w = 52, .h = 20, .text = "Next"},
        });
        for (auto [button, neighbour] : {std::pair{"BackButton", &back_}, std::pair{"NextButton", &next_}})
            connect(control<QAbstractButton>(button), &QAbstractButton::clicked, this, [this, neighbour] {
                const QString name = *neighbour;
                close();
                ShowHelpWindow(name);
            });
    }

private:
    QString back_, next_;
};

// The name a window is shown by: a page's own, a stand-in's, else its class name.
QString windowName(const AppWindow* w)
{
    if (auto* page = dynamic_cast<const ExamplePage*>(w))
        return page->pageName();
    if (!w->objectName().isEmpty())
        return w->objectName();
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

    QStringList standIns;

private slots:
    void initTestCase()
    {
        registerLessonWindows();
        registerExamplePages();
        for (int i = 0; i < Chain.size(); ++i) {
            if (ShowHelpWindow(Chain[i])) {  // the real window: close it again
                openWindow()->close();
                continue;
            }
            const QString back = i > 0 ? Chain[i - 1] : QString();
            const QString next = i + 1 < Chain.size() ? Chain[i + 1] : QString();
            RegisterHelpWindow(Chain[i], [=] { (new StandIn(Chain[i], back, next))->setUp(); });
            standIns << Chain[i];
        }
        QTest::qWait(0);
        QVERIFY(openWindows().isEmpty());
        qInfo() << "stand-ins:" << standIns;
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

QTEST_MAIN(TestLessonChain)
#include "test_lesson_chain.moc"
