// Opening of the practice window and the set-up of a session: topic, type of sums,
// level, name; "Practise Now" and "2 Players" wait until the set-up is complete.
#include "score_rules.h"
#include "tick_marks.h"
#include "window1.h"
#include "qtlayer/seams.h"
#include "qtlayer/startup_phases.h"
#include "sums/module1.h"

namespace tav {

void Window1::Event_Open()
{
    const TickMarks marks = ChooseTickMarks(installedFonts());
    Module1.Fon = marks.font;
    Module1.Tik = marks.tick;
    Module1.Cros = marks.cross;
    startupPhase("tick mark fonts");
    button("HelpButton")->setText("Teach Me");
    showMessage("To begin, enter your name or click a button for more info.", QColor(255, 255, 255));
    Module1.w = 0;
}

void Window1::DateField_Open()
{
    Module1.da = todayShortDate();
    field("DateField")->setText(Module1.da);
}

void Window1::PopupMenu2_Change()
{
    if (wholeNumbers()) {
        button("PushButton1")->hide();  // a match is played on integer sums only
        popup("PopupMenu1")->show();
        label("StaticText14")->show();
    } else {
        // The level pop-up stays as it is: once shown it is never hidden, so no hidden
        // pop-up applies a level the pupil cannot see.
        button("PushButton1")->show();
    }
}

void Window1::typeChosen(int k)
{
    if (!radio(k)->isChecked())
        return;
    Module1.Level = k;
    popup("PopupMenu1")->show();
    label("StaticText14")->show();
    field("NameField")->setEnabled(true);
    field("NameField")->setFocus();
    if (!field("NameField")->text().isEmpty()) {
        button("StartButton")->setEnabled(true);
        button("PushButton1")->setEnabled(true);
    }
}

void Window1::typeHovered(int k)
{
    if (radio(k)->isEnabled())
        label("StaticText3")->setText(TypeName(k));
}

void Window1::typeLeft()
{
    QString name;
    for (int k = 1; k <= 3 && name.isEmpty(); ++k)
        if (radio(k)->isChecked())
            name = TypeName(k);
    label("StaticText3")->setText(name);
}

void Window1::RadioButton1_Action() { typeChosen(1); }
void Window1::RadioButton2_Action() { typeChosen(2); }
void Window1::RadioButton3_Action() { typeChosen(3); }
void Window1::RadioButton1_MouseEnter() { typeHovered(1); }
void Window1::RadioButton2_MouseEnter() { typeHovered(2); }
void Window1::RadioButton3_MouseEnter() { typeHovered(3); }
void Window1::RadioButton1_MouseExit() { typeLeft(); }
void Window1::RadioButton2_MouseExit() { typeLeft(); }
void Window1::RadioButton3_MouseExit() { typeLeft(); }

void Window1::NameField_TextChange()
{
    Button* start = button("StartButton");
    Button* twoPlayers = button("PushButton1");
    start->setEnabled(false);
    twoPlayers->setEnabled(false);
    const QString name = field("NameField")->text();
    const int code = name.isEmpty() ? 0 : name[0].unicode();
    if ((code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z')) {
        start->setEnabled(true);
        twoPlayers->setEnabled(true);
    } else {
        field("NameField")->clear();  // a name begins with a letter, or is nothing
    }
    if (Module1.Level == 0) {
        start->setEnabled(false);
        twoPlayers->setEnabled(false);
    }
}

void Window1::hintBoxHovered(Button* b)
{
    if (!b->isEnabled() && !field("NameField")->text().isEmpty()) {
        control<QWidget>("Rectangle1")->show();
        label("StaticText1")->show();
    }
}

void Window1::hideHintBox()
{
    control<QWidget>("Rectangle1")->hide();
    label("StaticText1")->hide();
}

void Window1::StartButton_MouseEnter() { hintBoxHovered(button("StartButton")); }
void Window1::PushButton1_MouseEnter() { hintBoxHovered(button("PushButton1")); }
void Window1::StartButton_MouseExit() { hideHintBox(); }
void Window1::PushButton1_MouseExit() { hideHintBox(); }

void Window1::showMessage(const QString& text, const QColor& colour)
{
    StaticText* line = label("RorWStaticText");
    line->setTextColor(colour);
    line->setText(text);
}

} // namespace tav
