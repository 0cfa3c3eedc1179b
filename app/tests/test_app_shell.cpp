/*
 * Qt Test cases for the application shell. Each case starts from a fresh startUp with cleared
 * seams and a beep counter. Cleanup sets Module1.switch_ to 1 before quitting so that the windows
 * may close, then drops the application. The cases cover the start-up window, the menu table and
 * its shortcuts, the enabling rules as the practice window's buttons change, which button each
 * command presses, and Page Setup. The kept page is read back through the layout that the report's
 * print dialog is offered, with dialogs replaced through seams.
 */
#include "app/application.h"
#include "app/menu_bar.h"
#include "app/window_links.h"
#include "dialogs/about_box.h"
#include "dialogs/info_box.h"
#include "dialogs/main_help.h"
#include "match/match_window.h"
#include "practice/practice_window.h"
#include "common/report_layout.h"
#include "qtlayer/seams.h"
#include "sums/module1.h"
#include "testing/test_main.h"
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>

using namespace tav;

class TestAppShell : public QObject {
    Q_OBJECT
    std::unique_ptr<Application> app;
    int beeps = 0;

    // Runs the enabling rules first so the list reflects the current window state. Separators are
    // left out, since their actions start enabled from the table.
    QStringList enabledItems()
    {
        app->Event_EnableMenuItems();
        QStringList names;
        for (const Menu::Item& i : app->menu().items())
            if (i.action->isEnabled() && !i.action->isSeparator())
                names << i.name;
        return names;
    }

private slots:
    void init()
    {
        // Clearing the seams drops any dialog replacement an earlier case set; beep is then
        // replaced by a counter that the quit case reads.
        seams() = {};
        seams().beep = [this] { ++beeps; };
        beeps = 0;
        app = startUp();
    }
    void cleanup()
    {
        Module1.switch_ = 1;
        quitApplication(0);
        app.reset();
        // qWait(0) processes queued events, deferred deletions included, before the next case
        // builds its own application.
        QTest::qWait(0);
    }

    void startsWithThePracticeWindowAsTheOnlyWindow()
    {
        // Only AppWindow top-levels count, since Qt also lists widgets such as menus among the
        // top-level widgets.
        QWidgetList windows;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<AppWindow*>(w))
                windows << w;
        QCOMPARE(windows.size(), 1);
        auto* w = existing<Window1>();
        QVERIFY(w && w->isVisible());
        QCOMPARE(windows.first(), w);
        QCOMPARE(w->windowTitle(), QString("Tavrenix"));
        QCOMPARE(w->surface()->size(), QSize(733, 550));
        QCOMPARE(Module1.N, 0);
        QCOMPARE(Module1.Q[200], QString());
    }

    void menuBarHoldsEveryItemInOrder()
    {
        QStringList rows;
        for (QMenu* m : app->menu().menus()) {
            rows << m->title();
            for (QAction* a : m->actions())
                rows << (a->isSeparator() ? QString("-") : a->text() + "|" + a->shortcut().toString());
        }
        // The shortcut column shows only each action's first key sequence, so the added
        // Ctrl+Shift+? form of Ctrl+? does not appear.
        QCOMPARE(rows, QStringList({"File", "Page Setup...|", "Print...|Ctrl+P", "Quit|Ctrl+Q",
                                    "Activity", "Info...|Ctrl+I", "-", "Teach Me (Tutorial)...|Ctrl+T", "-",
                                    "Help Me...|Ctrl+H", "Continue (Next Sum)...|Ctrl+N",
                                    "Help", "Tavrenix Help...|Ctrl+?", "About Tavrenix...|"}));
        QVERIFY(existing<Window1>()->findChild<QMenuBar*>());
    }

    void atStartOnlyTheStartItemsAreEnabled()
    {
        // No sum yet (N is 0), so there is no Print. Info and ProgHelp are auto-enabled, and the
        // rules always enable FilePageSetup, FileQuit and AboutTavrenix. Teach needs the help
        // button to be an enabled "Teach Me" in the shown window.
        QCOMPARE(enabledItems(), QStringList({"FilePageSetup", "FileQuit", "Info", "Teach", "ProgHelp",
                                              "AboutTavrenix"}));
    }

    void enablingFollowsThePracticeWindowsButtons()
    {
        auto* w = existing<Window1>();
        auto* help = w->control<QAbstractButton>("HelpButton");
        auto* ok = w->control<QAbstractButton>("OKButton");
        auto* cont = w->control<QAbstractButton>("ContinueButton");

        // A sum waits for its answer.
        Module1.N = 1;
        help->setText("Help Me");
        ok->show();
        QStringList on = enabledItems();
        // Print stays off while the OK button shows, even with N at 1. Teach is off because the
        // help button now reads "Help Me".
        QVERIFY(on.contains("Help") && !on.contains("FilePrint") && !on.contains("Teach") && !on.contains("Cont"));

        // The answer has been marked.
        ok->hide();
        cont->show();
        on = enabledItems();
        // OK is hidden and no match window button shows, so Print is enabled; the visible continue
        // button enables Cont.
        QVERIFY(on.contains("FilePrint") && on.contains("Cont"));

        // Help is disabled (the information window is open): neither help item.
        help->setEnabled(false);
        on = enabledItems();
        QVERIFY(!on.contains("Help") && !on.contains("Teach"));

        // "Teach Me" needs the window to be shown.
        help->setEnabled(true);
        help->setText("Teach Me");
        // Only Teach checks the window's visibility; the Help rule does not.
        w->hide();
        QVERIFY(!enabledItems().contains("Teach"));
        w->show();
        QVERIFY(enabledItems().contains("Teach"));
    }

    void shortcutsFireAsTypedAndOnlyWhenEnabled()
    {
        auto* w = existing<Window1>();
        // Shortcuts reach the active window only, so the case waits until the window is really
        // active.
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        int progHelp = 0, cont = 0;
        connect(app->menu().item("ProgHelp"), &QAction::triggered, this, [&] { ++progHelp; });
        connect(app->menu().item("Cont"), &QAction::triggered, this, [&] { ++cont; });

        // "?" is Shift+/ on a US keyboard, so Ctrl+? arrives with Shift held.
        QTest::keyClick(w, Qt::Key_Question, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(progHelp, 1);

        // Continue is disabled before the first sum, even though its state was stale.
        app->menu().item("Cont")->setEnabled(true);
        // The shortcut override runs the enabling rules before the shortcut is handled. That turns
        // Cont off again, because the continue button is hidden, so the key does nothing.
        QTest::keyClick(w, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(cont, 0);

        // Once the continue button shows, the same keys work.
        w->control("ContinueButton")->show();
        // The same refresh now finds the continue button shown, enables Cont, and the action fires
        // once.
        QTest::keyClick(w, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(cont, 1);
    }

    // Each command is reached by its item's name and presses its one button.
    void commandsPressTheirButtons_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("que");
        QTest::addColumn<QString>("button");
        QTest::newRow("Continue") << "Cont" << 0 << "practice ContinueButton";
        QTest::newRow("Help Me") << "Help" << 0 << "practice HelpButton";
        QTest::newRow("Teach Me") << "Teach" << 0 << "practice HelpButton";
        QTest::newRow("Info") << "Info" << 0 << "practice InfoButton";
        QTest::newRow("Print, no match sum") << "FilePrint" << 0 << "practice PrintButton";
        QTest::newRow("Print after a match sum") << "FilePrint" << 2 << "match PrintButton";
    }
    void commandsPressTheirButtons()
    {
        QFETCH(QString, item);
        QFETCH(int, que);
        QFETCH(QString, button);
        // A print dialog that returns no printer, so the print command ends without printing.
        seams().printDialog = [](const QPageLayout&) { return std::unique_ptr<QPrinter>(); };
        // Que chooses which window FilePrint presses: 0 the practice window, anything else the
        // match window.
        Module1.Que = que;
        QStringList pressed;
        // Buttons of both windows are watched, so a press on the wrong window shows up as an extra
        // entry.
        const QList<std::pair<QString, AppWindow*>> windows = {{"practice", existing<Window1>()},
                                                               {"match", matchWindow()}};
        for (const auto& [prefix, window] : windows)
            for (const char* name : {"ContinueButton", "HelpButton", "InfoButton", "PrintButton"})
                if (auto* b = window->control<QAbstractButton>(name))
                    connect(b, &QAbstractButton::clicked, this,
                            [&pressed, p = prefix, name] { pressed << p + " " + name; });
        QAction* action = app->menu().item(item);
        // Enabled by hand so that trigger() acts; the enabling rules are not run here.
        action->setEnabled(true);
        action->trigger();
        // Exactly one press, from the expected window's button.
        QCOMPARE(pressed, QStringList{button});
        if (item == "FilePrint") {
            // The report's window stays where it was; its button is left disabled.
            QVERIFY(existing<Window1>()->isVisible() && !existing<Window2>()->isVisible());
            AppWindow* printed = que ? static_cast<AppWindow*>(existing<Window2>()) : existing<Window1>();
            // pressOnce enables the button only for the press and then disables it again.
            QVERIFY(!printed->control("PrintButton")->isEnabled());
        }
    }

    void aboutAndProgramHelpOpenTheirWindows()
    {
        app->menu().item("AboutTavrenix")->trigger();
        app->menu().item("ProgHelp")->trigger();
        QVERIFY(existing<AboutBox>() && existing<AboutBox>()->isVisible());
        QVERIFY(existing<MainHelp>() && existing<MainHelp>()->isVisible());
        QVERIFY(!existing<InfoBox>() && !existing<Window2>());
    }

    void quitIsRefusedWhileTheCloseSwitchIsOff()
    {
        // The fresh shared state leaves the close switch off, so quitting is refused with a beep.
        // Once switch_ is 1, the practice window is gone.
        app->_FileQuit_Action();
        QVERIFY(existing<Window1>());
        QVERIFY(beeps >= 1);
        Module1.switch_ = 1;
        app->_FileQuit_Action();
        QCOMPARE(existing<Window1>(), nullptr);
    }

    // The page the report's print dialog is offered.
    static QPageLayout offeredToPrint()
    {
        // Records the layout OpenReportPrinter hands to the print dialog, declines to print, then
        // clears the seam for later code.
        QPageLayout offered;
        seams().printDialog = [&](const QPageLayout& layout) {
            offered = layout;
            return std::unique_ptr<QPrinter>();
        };
        OpenReportPrinter();
        seams().printDialog = {};
        return offered;
    }

    void pageSetupKeepsOnlyAConfirmedSetup()
    {
        QPageLayout offered(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(20, 30, 20, 30));
        bool confirm = true;
        int dialogs = 0;
        bool startedFresh = true;
        seams().pageSetupDialog = [&](QPageLayout& layout) -> bool {
            ++dialogs;
            startedFresh = startedFresh && !layout.isValid();  // every dialog starts from the default page
            layout = offered;
            return confirm;
        };
        // The first dialog confirms, so its page becomes the kept one.
        app->_FilePageSetup_Action();
        const QPageLayout kept = offeredToPrint();
        QCOMPARE(kept.orientation(), QPageLayout::Landscape);
        QCOMPARE(kept.pageSize().id(), QPageSize::A5);
        QCOMPARE(kept.margins(QPageLayout::Point), offered.margins(QPageLayout::Point));

        // A cancelled dialog, even one that changed the orientation, leaves the kept page as it
        // was.
        confirm = false;
        offered.setOrientation(QPageLayout::Portrait);
        app->_FilePageSetup_Action();
        QVERIFY(offeredToPrint() == kept);
        QCOMPARE(dialogs, 2);
        // startedFresh holds only if both dialogs got an invalid layout, the second one even
        // though a page was already kept.
        QVERIFY(startedFresh);
    }

    // The reports print on exactly the page that was confirmed.
    void keptPageSetupsReadBackUnchanged_data()
    {
        QTest::addColumn<QPageLayout>("confirmed");
        const QMarginsF margins(36, 40, 30, 50);
        QTest::newRow("standard") << QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, margins);
        QTest::newRow("landscape") << QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, margins);
        // ExactMatch keeps these custom sizes from being matched to a nearby standard size when
        // built. The case then checks that the id and full rectangle come back unchanged.
        QTest::newRow("custom near Letter")
            << QPageLayout(QPageSize(QSizeF(612, 778), QPageSize::Point, {}, QPageSize::ExactMatch),
                           QPageLayout::Portrait, margins);
        QTest::newRow("narrow") << QPageLayout(QPageSize(QSizeF(200, 900), QPageSize::Point, {}, QPageSize::ExactMatch),
                                               QPageLayout::Portrait, QMarginsF(10, 20, 10, 20));
    }
    void keptPageSetupsReadBackUnchanged()
    {
        QFETCH(QPageLayout, confirmed);
        seams().pageSetupDialog = [&](QPageLayout& layout) {
            layout = confirmed;
            return true;
        };
        app->_FilePageSetup_Action();
        const QPageLayout back = offeredToPrint();
        QCOMPARE(back.pageSize().id(), confirmed.pageSize().id());
        QCOMPARE(back.fullRect(QPageLayout::Point), confirmed.fullRect(QPageLayout::Point));
        QCOMPARE(back.orientation(), confirmed.orientation());
        QCOMPARE(back.margins(QPageLayout::Point), confirmed.margins(QPageLayout::Point));
    }

    // Nothing but start-up builds the practice window: once it has closed, the menu rules
    // (run on every shortcut), the commands and the match window's opening leave it closed.
    void closedPracticeWindowStaysClosed()
    {
        // N is set and switch_ is on, so the practice window can close; the rules and every
        // command then run without it.
        Module1.N = 3;
        Module1.switch_ = 1;
        existing<Window1>()->close();
        QCOMPARE(existing<Window1>(), nullptr);
        // The rules only look up existing windows, so running them must not rebuild the practice
        // window.
        enabledItems();
        for (const char* item : {"Cont", "Help", "Info", "Teach", "FilePrint"}) {
            app->menu().item(item)->setEnabled(true);
            app->menu().item(item)->trigger();
        }
        QCOMPARE(existing<Window2>(), nullptr);
        // Opening the match window must not rebuild the practice window either.
        instance<Window2>();
        QCOMPARE(existing<Window1>(), nullptr);
    }
};

TAVRENIX_TEST_MAIN(TestAppShell)
#include "test_app_shell.moc"
