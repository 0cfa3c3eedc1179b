#pragma once
#include <QObject>
#include <memory>

namespace tav {

class Menu;

// The application object: owns the menu bar, keeps the menu items' enabled states
// to their rules, and answers the menu commands.
class Application : public QObject {
    Q_OBJECT
public:
    Application();
    ~Application() override;

    Menu& menu() const { return *menu_; }

    // Sets every item's enabled state from the windows and the shared state.
    void Event_EnableMenuItems();

    // The menu commands, by item name.
    void _FileQuit_Action();
    void _FilePrint_Action();
    void _AboutTavrenix_Action();
    void _FilePageSetup_Action();
    void _Cont_Action();
    void _Help_Action();
    void _Info_Action();
    void _ProgHelp_Action();
    void _Teach_Action();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addMenuHandlers();
    std::unique_ptr<Menu> menu_;
};

// The one application object of the run (nullptr before start-up and after shutdown).
Application* App();

// Start-up: shared state, application object with its menu bar, menu handlers, the
// worked-example pages registered with help, then the practice window as the only window. Returns the application object, which the caller owns.
std::unique_ptr<Application> startUp();

// The whole program: start-up, event loop, shutdown. Returns the exit status.
int runProgram(int argc, char** argv);

} // namespace tav
