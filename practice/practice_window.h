#pragma once
#include "help_routing.h"
#include "common/quit_dialogs.h"
#include "qtlayer/window.h"
#include <functional>

class QPainter;
class QTimer;

namespace tav {

class Button;
class Canvas;
class ImageWell;
class PopupMenu;
class RadioButton;
class StaticText;
class TextField;

// The practice window: the program's main window. A pupil sets up a session, answers one
// sum at a time, and sees the scoreboard, the clock and the awards. The session keeps its
// state in the shared state and in these controls, which other windows find by name.
class Window1 : public AppWindow {
    Q_OBJECT
public:
    Window1();

    // Windows of other parts of the program that the buttons open; tests may put their
    // own in their place. An empty hook does nothing.
    struct Hooks {
        std::function<bool(int w, bool wholeNumbers)> showHelp = ShowHelp;  // lesson or worked example; false if none
        std::function<void()> showInfoBox = [] { ShowHelpWindow("InfoBox"); };
        std::function<void(int which)> showQuitDialog = ShowQuitDialog;  // 1: QuitDialogBox, 2: QuitDialogBox2
        std::function<void()> showMatchWindow = [] { ShowHelpWindow("Window2"); };
    };
    static Hooks& hooks();

    // Control event handlers.
    void PopupMenu2_Change();
    void Canvas1_Paint(QPainter& g);
    void RadioButton1_MouseExit();
    void RadioButton1_MouseEnter();
    void RadioButton1_Action();
    void RadioButton2_MouseExit();
    void RadioButton2_MouseEnter();
    void RadioButton2_Action();
    void RadioButton3_MouseExit();
    void RadioButton3_MouseEnter();
    void RadioButton3_Action();
    void ContinueButton_Action();
    void NameField_TextChange();
    void DateField_Open();
    void OKButton_Action();
    void StartButton_MouseExit();
    void StartButton_MouseEnter();
    void StartButton_Action();
    bool Answer1_KeyDown(const QString& key);  // true swallows the key
    void HelpButton_Action();
    void Timer1_Action();
    void PrintButton_MouseExit();
    void PrintButton_MouseEnter();
    void PrintButton_Action();
    void QuitButton_Action();
    void InfoButton_Action();
    void PushButton1_MouseExit();
    void PushButton1_MouseEnter();
    void PushButton1_Action();

    // Window events.
    bool Event_CancelClose(bool appQuitting);
    void Event_Open();

    // Controls by name, typed (for other windows and tests; this window's own code uses
    // the named pointers below).
    Button* button(const char* name) const;
    StaticText* label(const char* name) const;
    TextField* field(const char* name) const;
    PopupMenu* popup(const char* name) const;
    RadioButton* radio(int k) const;  // the type buttons 1 to 3
    ImageWell* well(int k) const;     // the award wells 1 to 6
    Canvas* canvas() const;
    QTimer* timer() const;

    // The level pop-up shows "Easy".
    bool easyLevel() const;
    // The topic pop-up shows "Whole Numbers".
    bool wholeNumbers() const;

protected:
    void buildControls() override;
    void openEvent() override { DateField_Open(); Event_Open(); }
    bool cancelClose() override { return Event_CancelClose(false); }

private:
    // The controls this window's code reaches again and again, filled once after the
    // table (table names in the comments); a misspelt name fails when the window is built.
    struct Controls {
        PopupMenu* topic;          // PopupMenu2: "Integers" / "Whole Numbers"
        PopupMenu* level;          // PopupMenu1: "Average" / "Easy"
        StaticText* levelLabel;    // StaticText14: "Level:"
        RadioButton* types[3];     // RadioButton1 to RadioButton3
        StaticText* typeName;      // StaticText3: the type pointed at or chosen
        StaticText* typeHeading;   // StaticText7: "SELECT TYPE:"
        TextField* name;           // NameField
        StaticText* nameLabel;     // StaticText4
        TextField* className;      // ClassField
        StaticText* optional;      // StaticText8: "(Optional)"
        TextField* date;           // DateField
        Button* start;             // StartButton: "Practise Now"
        Button* twoPlayers;        // PushButton1: "2 Players"
        QWidget* hintBox;          // Rectangle1, with StaticText1 in it
        StaticText* hintText;      // StaticText1
        Canvas* sum;               // Canvas1
        StaticText* sumNumber;     // EquationNumber
        StaticText* sumLabels[3];  // StaticText5, 6 and 11: "Evaluate", "Your answer:", "Question Number:"
        TextField* answer;         // Answer1
        Button* ok;                // OKButton
        Button* next;              // ContinueButton
        Button* help;              // HelpButton
        Button* print;             // PrintButton
        Button* quit;              // QuitButton
        StaticText* message;       // RorWStaticText
        StaticText* score;         // ScoreText
        StaticText* clock;         // TimerText
        ImageWell* wells[6];       // ImageWell1(1) to ImageWell1(6)
    };
    Controls ui_{};

    void nameControls();
    void attachHandlers();
    void typeChosen(int k);
    void typeHovered(int k);
    void typeLeft();
    void hintBoxHovered(Button* b);
    void hideHintBox();
    void showMessage(const QString& text, const QColor& colour);
    void refuseMoreSums();
    void lockSetUp();
    void makeSum();
    void markAnswer();
};

} // namespace tav
