#pragma once
#include "qtlayer/window.h"

class QPainter;

namespace tav {

// The two confirmations every quit passes through. "Quit" grants the close permission
// and quits the program with code 0; "Don't Quit" (also the Escape key) closes the
// confirmation. Return presses nothing.
class QuitConfirmation : public AppWindow {
    Q_OBJECT
public:
    void Quit1_Action();
    virtual void DonQuitButton_Action();
    void Event_Paint(QPainter& g);

protected:
    explicit QuitConfirmation(int textTop);
    void buildControls() override;

private:
    int textTop_;
};

// From the practice window's "Quit" before a report is printed: always warns, and
// "Don't Quit" gives the practice window its buttons back.
class QuitDialogBox : public QuitConfirmation {
    Q_OBJECT
public:
    QuitDialogBox();
    void DonQuitButton_Action() override;
};

// For every refused close, and for "Quit" once a report is printed: warns only while
// there are results that have not been printed.
class QuitDialogBox2 : public QuitConfirmation {
    Q_OBJECT
public:
    QuitDialogBox2();
    void Event_Open();

protected:
    void openEvent() override { Event_Open(); }
};

// Shows confirmation 1 (QuitDialogBox) or 2 (QuitDialogBox2); while either is open,
// brings that one to the front instead.
void ShowQuitDialog(int which);

} // namespace tav
