#pragma once
#include "qtlayer/window.h"

namespace tav {

// The information window: one screen on what the program offers. While it is open the
// practice window's help and info buttons are disabled; "OK" or a click anywhere closes it.
class InfoBox : public AppWindow {
    Q_OBJECT
public:
    InfoBox();

    void PushButton1_Action();
    void Event_Open();
    void Event_Close();

protected:
    void buildControls() override;
    void openEvent() override { Event_Open(); }
    void closeEvent_() override { Event_Close(); }
    void mousePressEvent(QMouseEvent* e) override;
};

} // namespace tav
