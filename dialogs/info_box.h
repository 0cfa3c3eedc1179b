#pragma once
#include "qtlayer/window.h"
#include <functional>

namespace tav {

// The information window: one screen on what the program offers; "OK" or a click anywhere
// closes it. It tells whoever listens when it opens and closes (start-up makes the practice
// window listen, which switches its help and info buttons off meanwhile).
class InfoBox : public AppWindow {
    Q_OBJECT
public:
    InfoBox();

    void PushButton1_Action();
    void Event_Open();
    void Event_Close();

    // Hears true as the window opens and false as it closes; empty: nobody listens.
    static inline std::function<void(bool open)> openChanged;

protected:
    void buildControls() override;
    void openEvent() override { Event_Open(); }
    void closeEvent_() override { Event_Close(); }
    void mousePressEvent(QMouseEvent* e) override;
};

} // namespace tav
