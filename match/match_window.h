#pragma once
#include "qtlayer/window.h"
#include "sums/per_sum_array.h"

class QPainter;

namespace tav {

class Button;
class Canvas;
class Shape;
class StaticText;
class TextField;

// The two-player match: player 1 (the pupil of the practice window) in the top half,
// player 2 in the bottom half. Both ask for and answer integer sums of the one run of
// sums, each keeping his own score, and the report names the winner. Built hidden;
// the practice window's "2 Players" shows it.
class Window2 : public AppWindow {
    Q_OBJECT
public:
    Window2();

    // What the window keeps of one player. PN[t] is the sum number of his turn t
    // (1 to Sn); the sums themselves stay in the shared state.
    struct Player {
        QString Name, Class;
        int Sn = 0;          // turns taken
        PerSumArray<int> PN; // sum number of each turn
        int Score = 0;       // right answers
        int SBoard = 0;      // scoreboard: 10 a right answer
        double Score1 = 0;   // percentage of right answers, one decimal
    };
    const Player& player(int k) const { return k == 1 ? p1_ : p2_; }

    // One player's half of the window.
    struct Side {
        Button* cont;
        Button* ok;
        TextField* answer;
        Canvas* canvas;
        StaticText* number;   // the player's own turn number
        StaticText* message;
        StaticText* score;
        StaticText* label;    // "Player 1" / "Player 2"
        Shape* labelBox;
        StaticText* turnLabels[3];  // "Evaluate", "Question Number:", the answer label
    };
    Side side(int k) const;

    // Control event handlers.
    void NameField2_TextChange();
    void PushButton5_Action();
    void StartButton_Action();
    bool Answer1_KeyDown(int code) { return swallowsKey(code); }  // true swallows the key
    bool Answer2_KeyDown(int code) { return swallowsKey(code); }
    void Answer1_GotFocus() { showLook(1, true); }
    void Answer1_LostFocus() { showLook(1, false); }
    void Answer2_GotFocus() { showLook(2, true); }
    void Answer2_LostFocus() { showLook(2, false); }
    void QuitButton_Action();
    void PushButton2_Action();
    void Canvas1_Paint(QPainter& g);
    void Canvas2_Paint(QPainter& g);
    void ContinueButton1_Action() { takeTurn(1); }
    void ContinueButton2_Action() { takeTurn(2); }
    void OKButton1_Action() { markAnswer(1); }
    void OKButton2_Action() { markAnswer(2); }
    void StaticText3_Open();
    void PrintButton_MouseEnter();
    void PrintButton_MouseExit();
    void PrintButton_Action();

    // Window events.
    void Event_Open();
    bool Event_CancelClose();

    Button* button(const char* name) const;
    StaticText* label(const char* name) const;
    TextField* field(const char* name) const;

protected:
    void buildControls() override;
    void openEvent() override { StaticText3_Open(); Event_Open(); }
    bool cancelClose() override { return Event_CancelClose(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Player& state(int k) { return k == 1 ? p1_ : p2_; }
    void attachHandlers();
    static bool swallowsKey(int code);
    void showLook(int k, bool active);
    void takeTurn(int k);
    void refuseTurn(int k);
    void GetSums();
    void markAnswer(int k);
    void showScores();

    Player p1_, p2_;
};

} // namespace tav
