#pragma once
#include "qtlayer/window.h"

namespace tav {

// The practice window: the program's main window.
class Window1 : public AppWindow {
    Q_OBJECT
public:
    Window1();

protected:
    void buildControls() override;
    void openEvent() override;
    bool cancelClose() override;
};

} // namespace tav
