/*
 * Builds the fixed information window from one control table, centres it, and tells a single
 * static listener when it opens and closes. The constructor only hands AppWindow the window's
 * kind, title, 600 by 450 surface and pale blue background; the controls come later through the
 * buildControls override. Every way of closing goes through close(): the OK button, Return on that
 * default button, or a mouse press that reaches the window itself. Opening and closing run
 * Event_Open and Event_Close through the header's overrides, which report true and then false to
 * openChanged.
 */
#include "info_box.h"
#include "maker.h"
#include "qtlayer/screen_centre.h"
#include "common/house_style.h"
#include "qtlayer/control_table.h"
#include <QMouseEvent>

namespace tav {

namespace {

using K = ControlKind;

} // namespace

InfoBox::InfoBox() : AppWindow(MovableModal, QStringLiteral("Tavrenix - Info"), 600, 450, QColor(236, 248, 253)) {}

void InfoBox::buildControls()
{
    // Positions are window coordinates. The three sum types are separate labels stacked at y 52,
    // 126 and 152, and the first label's introduction ends with the Red line. PushButton1 is the
    // default button, so Return closes the window; there is no cancel button, so Escape does
    // nothing.
    addControls(this, {
        {.kind = K::StaticText, .name = "StaticText2", .x = 199, .y = 8, .w = 197, .h = 28, .text = "Tavrenix",
         .font = {"System", 16}, .color = HouseBlue, .align = Qt::AlignHCenter},
        {.kind = K::StaticText, .name = "StaticText3", .x = 29, .y = 413, .w = 429, .h = 17,
         .text = maker::rightsNotice, .font = {"Charcoal", 10}, .color = HouseBlue},
        {.kind = K::Button, .name = "PushButton1", .x = 499, .y = 409, .w = 60, .h = 20, .text = "OK",
         .font = ButtonFont, .isDefault = true},
        {.kind = K::StaticText, .name = "StaticText1", .x = 29, .y = 52, .w = 530, .h = 108,
         .text = "This program facilitates the learning, revision and practice in the solution of sums involving "
                 "positive and negative integers.\n\nTYPE OF SUMS:\n"
                 "1. Red      - Limited to sums on addition and subtraction of integers.",
         .font = HelpTextFont},
        {.kind = K::StaticText, .name = "StaticText4", .x = 29, .y = 126, .w = 404, .h = 29,
         .text = "2. Yellow - Limited to sums on multiplication and division of integers.\n", .font = HelpTextFont},
        {.kind = K::StaticText, .name = "StaticText5", .x = 29, .y = 152, .w = 530, .h = 45,
         .text = "3. Green  - Miscellaneous examples involving all four functions, including use of brackets.",
         .font = HelpTextFont},
        {.kind = K::StaticText, .name = "StaticText6", .x = 29, .y = 330, .w = 530, .h = 44,
         .text = "REPORT:\nAfter practising,  click \"Print Report\" to print a copy of the report. (Make sure the "
                 "printer is on before doing this.) You can also print from the File Menu.",
         .font = HelpTextFont},
        {.kind = K::StaticText, .name = "StaticText7", .x = 29, .y = 378, .w = 530, .h = 27,
         .text = "To save a copy, click \"Print Report\", then select \"Save as PDF...\".", .font = HelpTextFont},
        {.kind = K::StaticText, .name = "StaticText8", .x = 29, .y = 191, .w = 530, .h = 47,
         .text = "LESSONS:\nTo learn the various methods, click on the \"Teach Me\" button before you click "
                 "\"Practise Now\".",
         .font = HelpTextFont},
        {.kind = K::StaticText, .name = "StaticText9", .x = 29, .y = 233, .w = 530, .h = 35,
         .text = "SMART HELP:\nClick the \"Help Me\" button if you need help in doing the sum presented.",
         .font = HelpTextFont},
        {.kind = K::StaticText, .name = "StaticText10", .x = 29, .y = 276, .w = 530, .h = 52,
         .text = "SCORE:\nCorrect answer:  10 marks (9 marks if you used Help.)\nWrong answer:    0",
         .font = HelpTextFont},
    });
    connect(control<QAbstractButton>("PushButton1"), &QAbstractButton::clicked, this, &InfoBox::PushButton1_Action);
    // Centred only after every control is in place on the 600 by 450 surface.
    centreOnScreen(this);
}

void InfoBox::PushButton1_Action() { close(); }

void InfoBox::Event_Open()
{
    // openChanged stays an empty std::function until someone registers, and calling an empty one
    // throws std::bad_function_call, hence the check.
    if (openChanged)
        openChanged(true);
}

void InfoBox::Event_Close()
{
    // The same check guards the false report, so a window closed with nobody listening does
    // nothing more.
    if (openChanged)
        openChanged(false);
}

// A click anywhere that no control takes closes the window.
void InfoBox::mousePressEvent(QMouseEvent*) { close(); }

} // namespace tav
