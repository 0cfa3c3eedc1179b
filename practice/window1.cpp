/*
 * Builds the main practice window's seven buttons, gives the Help button its text and resets
 * Module1.w to 0 on opening, and refuses a close with a beep until Module1.switch_ is nonzero,
 * which pressing Quit in either confirmation sets.
 */
#include "window1.h"
#include "app/pictures.h"
#include "qtlayer/control_table.h"
#include "qtlayer/seams.h"
#include "sums/module1.h"

namespace tav {

Window1::Window1() : AppWindow(Document, "Tavrenix", 733, 550, QColor(50, 140, 206)) {}

void Window1::buildControls()
{
    setBackdrop(TVXBack2());
    const FontSpec system12{"System", 12};
    addControls(this, {
        {.kind = ControlKind::Button, .name = "ContinueButton", .x = 595, .y = 378, .w = 76, .h = 20,
         .text = "Continue", .font = system12, .visible = false},
        {.kind = ControlKind::Button, .name = "OKButton", .x = 594, .y = 378, .w = 76, .h = 20,
         .text = "OK", .font = system12, .visible = false, .isDefault = true},
        {.kind = ControlKind::Button, .name = "StartButton", .x = 582, .y = 245, .w = 98, .h = 20,
         .text = "Practise Now", .font = system12, .enabled = false, .isDefault = true},
        {.kind = ControlKind::Button, .name = "HelpButton", .x = 595, .y = 480, .w = 76, .h = 20,
         .font = system12},
        {.kind = ControlKind::Button, .name = "PrintButton", .x = 58, .y = 248, .w = 100, .h = 20,
         .text = "Print  Report", .font = system12, .visible = false},
        {.kind = ControlKind::Button, .name = "QuitButton", .x = 594, .y = 42, .w = 76, .h = 20,
         .text = "Quit", .font = system12, .visible = false},
        {.kind = ControlKind::Button, .name = "InfoButton", .x = 58, .y = 42, .w = 76, .h = 20,
         .text = "Info", .font = system12},
    });
}

void Window1::openEvent()
{
    // The Help button is built without text, so it gets "Teach Me" each time the window opens.
    control<QAbstractButton>("HelpButton")->setText("Teach Me");
    Module1.w = 0;
}

// Returning true vetoes the close; with switch_ at 0, as after "Don't Quit" or Escape, the window
// beeps and stays open.
bool Window1::cancelClose()
{
    if (Module1.switch_ != 0)
        return false;
    beep();
    return true;
}

} // namespace tav
