#include "application.h"
#include "menu_bar.h"
#include "window_links.h"
#include "window_icon.h"
#include "worked_examples/example_pages.h"
#include "lessons/lesson_registry.h"
#include "common/report_layout.h"
#include "qtlayer/seams.h"
#include "qtlayer/startup_phases.h"
#include "qtlayer/window.h"
#include "sums/module1.h"
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QIcon>
#include <QtGlobal>
#include <exception>
#include <thread>

namespace tav {

namespace {
Application* theApp = nullptr;

QAbstractButton* button(AppWindow* window, const char* name)
{
    return window ? window->control<QAbstractButton>(name) : nullptr;
}

bool hidden(AppWindow* window, const char* name)
{
    QAbstractButton* b = button(window, name);
    return !b || b->isHidden();
}

// The menu commands press a button so that each action lives in one button handler.
void pressOnce(QAbstractButton* b)
{
    if (!b)
        return;
    b->setEnabled(true);
    push(b);
    b->setEnabled(false);
}
} // namespace

Application* App() { return theApp; }

Application::Application() : menu_(std::make_unique<Menu>())
{
    theApp = this;
    AppWindow::menuBarFactory = [this](QWidget* window) { return menu_->makeMenuBar(window); };
    connect(menu_.get(), &Menu::aboutToUse, this, &Application::Event_EnableMenuItems);
    addMenuHandlers();
    // Shortcuts are checked against the enabled states, so refresh them just before.
    qApp->installEventFilter(this);
}

Application::~Application()
{
    qApp->removeEventFilter(this);
    AppWindow::menuBarFactory = nullptr;
    theApp = nullptr;
}

void Application::addMenuHandlers()
{
    const std::pair<const char*, void (Application::*)()> handlers[] = {
        {"FileQuit", &Application::_FileQuit_Action},
        {"FilePrint", &Application::_FilePrint_Action},
        {"AboutTavrenix", &Application::_AboutTavrenix_Action},
        {"FilePageSetup", &Application::_FilePageSetup_Action},
        {"Cont", &Application::_Cont_Action},
        {"Help", &Application::_Help_Action},
        {"Info", &Application::_Info_Action},
        {"ProgHelp", &Application::_ProgHelp_Action},
        {"Teach", &Application::_Teach_Action},
    };
    for (const auto& [name, handler] : handlers)
        connect(menu_->item(name), &QAction::triggered, this, handler);
}

bool Application::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride)
        Event_EnableMenuItems();
    return QObject::eventFilter(watched, event);
}

void Application::Event_EnableMenuItems()
{
    // Items that enable themselves stay on; the others are on only when a rule says so.
    for (const Menu::Item& i : menu_->items())
        i.action->setEnabled(i.autoEnable);
    auto enable = [this](const char* name) { menu_->item(name)->setEnabled(true); };
    enable("FilePageSetup");
    enable("FileQuit");
    enable("AboutTavrenix");

    // Only reads: a shortcut during shutdown must not bring a closed window back.
    AppWindow* practice = existingPracticeWindow();
    if (Module1.N != 0 && hidden(practice, "OKButton")) {
        AppWindow* match = existingMatchWindow();
        if (hidden(match, "OKButton1") && hidden(match, "OKButton2"))
            enable("FilePrint");
    }
    QAbstractButton* help = button(practice, "HelpButton");
    if (help && help->text() == "Teach Me" && help->isEnabled() && practice->isVisible())
        enable("Teach");
    if (help && help->text() == "Help Me" && help->isEnabled())
        enable("Help");
    if (!hidden(practice, "ContinueButton"))
        enable("Cont");
}

void Application::_FileQuit_Action() { quitApplication(0); }

void Application::_FilePrint_Action()
{
    pressOnce(button(Module1.Que == 0 ? existingPracticeWindow() : existingMatchWindow(), "PrintButton"));
}

void Application::_AboutTavrenix_Action() { showAboutBox(); }

void Application::_FilePageSetup_Action()
{
    // Each dialog starts from the platform's default page; only a confirmed one is kept.
    QPageLayout layout;
    if (runPageSetupDialog(layout))
        KeptPageSetup() = layout;
}

// The commands press buttons of the live windows only: none of them brings back a closed one.
void Application::_Cont_Action() { push(button(existingPracticeWindow(), "ContinueButton")); }
void Application::_Help_Action() { push(button(existingPracticeWindow(), "HelpButton")); }
void Application::_Info_Action() { push(button(existingPracticeWindow(), "InfoButton")); }
void Application::_ProgHelp_Action() { showProgramHelp(); }
void Application::_Teach_Action() { push(button(existingPracticeWindow(), "HelpButton")); }

std::unique_ptr<Application> startUp()
{
    resetSharedState();
    auto app = std::make_unique<Application>();
    startupPhase("menus");
    registerWindows();
    registerLessonWindows();
    registerExamplePages();
    startupPhase("registrations");
    markFirstPaint(practiceWindow());
    startupPhase("practice window shown");
    app->Event_EnableMenuItems();
    return app;
}

int runProgram(int argc, char** argv)
{
    startupPhase("main");
    QApplication qtApp(argc, argv);
    startupPhase("QApplication");
    // Qt reads the installed fonts (fontconfig's configuration, caches and font list) when a
    // font is first used, by the practice window's controls; a helper thread reads them while
    // the menus and the window are made, so the controls find the list ready. Qt's font
    // database is shared between threads behind a lock.
    std::jthread fontList([] { QFontDatabase::families(); });
    QApplication::setApplicationName("Tavrenix");
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(windowIconImage())));
    startupPhase("window icon");
    int status = 0;
    try {
        std::unique_ptr<Application> app = startUp();
        status = QApplication::exec();
    } catch (const std::exception& e) {
        // Nothing is caught on the way up; report it and shut down as after a normal end.
        qCritical("Tavrenix: unhandled exception: %s", e.what());
        status = 1;
    }
    resetSharedState();
    return status;
}

} // namespace tav
