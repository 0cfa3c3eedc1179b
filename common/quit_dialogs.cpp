/*
 * Both quit confirmations share one window built by QuitConfirmation. They differ only in the top
 * of their question text and in what happens on open or on "Don't Quit". ShowQuitDialog keeps at
 * most one of them open, of either kind. "Quit" sets Module1.switch_ before quitting. The practice
 * window's buttons and the warning line are shown or hidden according to Module1's N, MaxNo and
 * flag2.
 */
#include "quit_dialogs.h"
#include "qtlayer/screen_centre.h"
#include "qtlayer/window_registry.h"
#include "common/house_style.h"
#include "qtlayer/control_table.h"
#include "qtlayer/controls.h"
#include "sums/module1.h"
#include <QPainter>
#include <QStyle>

namespace tav {

namespace {
constexpr int IconSize = 32;

// A missing control is skipped, so callers need not check the window's layout first.
void SetShown(AppWindow* w, const char* name, bool shown)
{
    if (QWidget* c = w->control(name))
        c->setVisible(shown);
}
} // namespace

QuitConfirmation::QuitConfirmation(int textTop)
    : AppWindow(MovableModal, "Tavrenix", 300, 86), textTop_(textTop)
{
}

void QuitConfirmation::buildControls()
{
    using K = ControlKind;
    // The tab order runs Quit then Don't Quit. Only the question's top comes from textTop_, which
    // is 5 or 4 in the two subclasses.
    addControls(this, {
        {.kind = K::Button, .name = "Quit1", .x = 200, .y = 54, .w = 78, .h = 20, .text = "Quit",
         .font = ButtonFont, .tabStop = 0},
        {.kind = K::Button, .name = "DonQuitButton", .x = 41, .y = 54, .w = 88, .h = 20,
         .text = "Don't Quit", .font = ButtonFont, .tabStop = 1, .isCancel = true},
        {.kind = K::StaticText, .name = "QuitDialogText", .x = 46, .y = textTop_, .w = 209, .h = 37,
         .text = "Are you sure you want to Quit?\r", .font = ButtonFont, .color = Qt::black},
        {.kind = K::StaticText, .name = "StaticText1", .x = 46, .y = 32, .w = 255, .h = 24,
         .text = "Don't quit if you want your results printed.\r", .font = {"System", 10},
         .color = Qt::black},
        {.kind = K::Canvas, .name = "CautionIcon", .x = 10, .y = 10, .w = IconSize, .h = IconSize},
    });
    connect(control<QAbstractButton>("Quit1"), &QAbstractButton::clicked, this, &QuitConfirmation::Quit1_Action);
    connect(control<QAbstractButton>("DonQuitButton"), &QAbstractButton::clicked, this,
            [this] { DonQuitButton_Action(); });
    // The warning icon is taken from the current style at each paint and drawn 32 by 32 at the
    // canvas's own corner.
    control<Canvas>("CautionIcon")->paint = [this](QPainter& g) { Event_Paint(g); };
    control<QWidget>("Quit1")->setFocus();
    centreOnScreen(this);
}

void QuitConfirmation::Event_Paint(QPainter& g)
{
    const QIcon caution = style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this);
    caution.paint(&g, QRect(0, 0, IconSize, IconSize));
}

void QuitConfirmation::Quit1_Action()
{
    Module1.switch_ = 1;
    quitApplication(0);
}

void QuitConfirmation::DonQuitButton_Action() { close(); }

QuitDialogBox::QuitDialogBox() : QuitConfirmation(5) {}

void QuitDialogBox::DonQuitButton_Action()
{
    close();
    // The practice window's buttons come back as marking left them.
    if (AppWindow* practice = existingWindow("Window1")) {
        SetShown(practice, "PrintButton", true);
        SetShown(practice, "QuitButton", true);
        // Continue comes back only while sums remain (N short of MaxNo) and the results are not
        // printed (flag2 not 1).
        SetShown(practice, "ContinueButton", Module1.N != Module1.MaxNo && Module1.flag2 != 1);
    }
}

QuitDialogBox2::QuitDialogBox2() : QuitConfirmation(4) {}

void QuitDialogBox2::Event_Open()
{
    // Nothing to lose before the first sum or once the results are printed.
    if (Module1.N == 0 || Module1.flag2 == 1)
        control("StaticText1")->hide();
}

void ShowQuitDialog(int which)
{
    // One confirmation at a time: a further request brings the open one to the front.
    AppWindow* open = existing<QuitDialogBox>();
    if (!open)
        open = existing<QuitDialogBox2>();
    if (open) {
        bringToFront(open);
        return;
    }
    // When neither is open, the one asked for is built: 1 gives QuitDialogBox, and any other value
    // gives QuitDialogBox2.
    AppWindow* dialog = which == 1 ? static_cast<AppWindow*>(instance<QuitDialogBox>())
                                   : static_cast<AppWindow*>(instance<QuitDialogBox2>());
    bringToFront(dialog);
}

} // namespace tav
