#pragma once
#include "qtlayer/window.h"

namespace tav {

class RadioButton;

// The program help window: five tabs that explain the program, with dummy copies of the
// practice window's buttons and a working mock-up of its type selector. Everything it
// shows and changes is its own.
class MainHelp : public AppWindow {
    Q_OBJECT
public:
    MainHelp();

    void PushButton1_Action();
    // The mock-up's type buttons 1 to 3.
    void RadioButton_MouseEnter(int k);
    void RadioButton_MouseExit();
    void RadioButton_Action(int k);
    void PopupMenu2_Change();

    RadioButton* typeButton(int k) const;

protected:
    void buildControls() override;

private:
    void attachHandlers();
    int selectedType() const;  // 0 when none
};

// The description of a type of sums (1 to 3) for a topic, as the mock-up shows it.
QString typeDescription(int type, bool wholeNumbers);

} // namespace tav
