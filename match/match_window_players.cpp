// The players: player 1 taken over from the practice window, player 2's name, the start
// of the match, and the ways out of the window.
#include "match_window.h"
#include "common/quit_dialogs.h"
#include "qtlayer/window_registry.h"
#include "qtlayer/controls.h"
#include "qtlayer/seams.h"
#include "sums/module1.h"

namespace tav {

namespace {
constexpr int MostSums = PerSumArray<QString>::Last;

bool isLetter(QChar c)
{
    const ushort code = c.unicode();
    return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
}
} // namespace

void Window2::StaticText3_Open()
{
    label("StaticText3")->setText("Type of Sums: " + Module1.L);
}

void Window2::Event_Open()
{
    label("NameText1")->setText(Module1.Name);
    if (const AppWindow* practice = existingWindow("Window1"))
        label("ClassText1")->setText(practice->control<TextField>("ClassField")->text());
    label("RorWStaticText2")->setText("Player 2: Please key in your name and click 'OK'.");
}

void Window2::NameField2_TextChange()
{
    Button* start = button("StartButton");
    TextField* name = field("NameField2");
    start->setEnabled(false);
    const QString text = name->text();
    if (!text.isEmpty() && isLetter(text[0]))
        start->setEnabled(true);
    else if (!text.isEmpty())
        name->setText(QString());  // runs this rule once more, on the empty field
    if (Module1.Level == 0)
        start->setEnabled(false);
}

void Window2::PushButton5_Action()
{
    p2_.Name = field("NameField2")->text();
    p2_.Class = field("ClassField2")->text();
    p1_.Name = label("NameText1")->text();
    p1_.Class = label("ClassText1")->text();

    StaticText* message = label("RorWStaticText2");
    QString refusal;
    if (p2_.Name.isEmpty())
        refusal = "Please enter a name for Player 2.";
    // Names that differ only in capitals could not be told apart in the report.
    else if (p1_.Name.compare(p2_.Name, Qt::CaseInsensitive) == 0)
        refusal = "The two names should not be the same. Please enter a different name.";
    if (!refusal.isEmpty()) {
        beep();
        message->setText(refusal);
        field("NameField2")->setFocus();
        return;
    }

    button("PushButton2")->hide();
    message->setText(QString());
    label("RorWStaticText1")->setText("When both players are ready, click 'Start' to begin.");
    showLook(1, true);
    field("NameField2")->setEnabled(false);
    field("ClassField2")->setEnabled(false);
    button("PushButton5")->hide();
    button("StartButton")->show();
}

void Window2::StartButton_Action()
{
    Module1.MaxNo = MostSums;
    push(button("ContinueButton1"));  // player 1's first sum, and player 2's
    showLook(2, false);
    button("StartButton")->hide();
}

void Window2::QuitButton_Action()
{
    beep();
    ShowQuitDialog(2);
}

bool Window2::Event_CancelClose()
{
    if (Module1.switch_ != 0)
        return false;
    beep();
    ShowQuitDialog(2);
    return true;
}

void Window2::PushButton2_Action()
{
    ShowHelpWindow("Window1");
    // The main windows refuse to close without this permission; it is given only for
    // this one close.
    Module1.switch_ = 1;
    instance<Window2>()->close();
    Module1.switch_ = 0;
}

} // namespace tav
