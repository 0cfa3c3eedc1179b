// Opening of the practice window and the set-up of a session: topic, type of sums,
// level, name; "Practise Now" and "2 Players" wait until the set-up is complete.
#include "common/score_rules.h"
#include "tick_marks.h"
#include "practice_window.h"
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
    ui_.help->setText("Teach Me");
    showMessage("To begin, enter your name or click a button for more info.", QColor(255, 255, 255));
    Module1.w = 0;
}

void Window1::DateField_Open()
{
    Module1.da = todayShortDate();
    ui_.date->setText(Module1.da);
}

void Window1::PopupMenu2_Change()
{
    if (wholeNumbers()) {
        ui_.twoPlayers->hide();  // a match is played on integer sums only
        ui_.level->show();
        ui_.levelLabel->show();
    } else {
        // The level pop-up stays as it is: once shown it is never hidden, so no hidden
        // pop-up applies a level the pupil cannot see.
        ui_.twoPlayers->show();
    }
}

void Window1::typeChosen(int k)
{
    if (!ui_.types[k - 1]->isChecked())
        return;
    Module1.Level = k;
    ui_.level->show();
    ui_.levelLabel->show();
    ui_.name->setEnabled(true);
    ui_.name->setFocus();
    if (!ui_.name->text().isEmpty()) {
        ui_.start->setEnabled(true);
        ui_.twoPlayers->setEnabled(true);
    }
}

void Window1::typeHovered(int k)
{
    if (ui_.types[k - 1]->isEnabled())
        ui_.typeName->setText(TypeName(k));
}

void Window1::typeLeft()
{
    QString name;
    for (int k = 1; k <= 3 && name.isEmpty(); ++k)
        if (ui_.types[k - 1]->isChecked())
            name = TypeName(k);
    ui_.typeName->setText(name);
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
    Button* start = ui_.start;
    Button* twoPlayers = ui_.twoPlayers;
    start->setEnabled(false);
    twoPlayers->setEnabled(false);
    const QString name = ui_.name->text();
    const int code = name.isEmpty() ? 0 : name[0].unicode();
    if ((code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z')) {
        start->setEnabled(true);
        twoPlayers->setEnabled(true);
    } else {
        ui_.name->clear();  // a name begins with a letter, or is nothing
    }
    if (Module1.Level == 0) {
        start->setEnabled(false);
        twoPlayers->setEnabled(false);
    }
}

void Window1::hintBoxHovered(Button* b)
{
    if (!b->isEnabled() && !ui_.name->text().isEmpty()) {
        ui_.hintBox->show();
        ui_.hintText->show();
    }
}

void Window1::hideHintBox()
{
    ui_.hintBox->hide();
    ui_.hintText->hide();
}

void Window1::StartButton_MouseEnter() { hintBoxHovered(ui_.start); }
void Window1::PushButton1_MouseEnter() { hintBoxHovered(ui_.twoPlayers); }
void Window1::StartButton_MouseExit() { hideHintBox(); }
void Window1::PushButton1_MouseExit() { hideHintBox(); }

void Window1::showMessage(const QString& text, const QColor& colour)
{
    StaticText* line = ui_.message;
    line->setTextColor(colour);
    line->setText(text);
}

} // namespace tav
