/*
 * Builds the second lesson's window and wires it. Controls are made in two batches with the
 * navigation row between them: the first holds the practice frame, Example 2's box and the title,
 * and the second holds Example 1 and the rest of the practice row. Then the Continue buttons get
 * click and mouse-enter handlers, each sprite surface is wired with its example's description and
 * its frame and collision handlers, and the practice row and step tables are made. Pointing at a
 * Continue button while z is 0 greys that example's second number.
 */
#include "gains_losses.h"
#include "lesson_style.h"
#include "lesson_practice_row.h"
#include "lesson_row_settings.h"
#include "gains_losses_examples.h"
#include "lesson_steps.h"
#include "common/house_style.h"
#include "qtlayer/control_table.h"
#include "qtlayer/hover.h"
#include "qtlayer/sprite_surface.h"

namespace tav {

namespace {

using K = ControlKind;
// Used only for the "=  ?" labels of both examples, StaticText16 and StaticText32.
const QColor Orange(0xFF, 0x94, 0x56);  // the result still to be found

} // namespace

// The same pale background colour that Revision3's window passes.
Revision2::Revision2() : LessonWindow(QColor(0xDB, 0xFF, 0xFD)) {}

Revision2::~Revision2() = default;

// In creation order; Rectangle1 holds Example 2 (the controls after it up to Separator1).
void Revision2::buildControls()
{
    // Example 2's box, Rectangle1, has no .visible = false, so it is on screen from the start
    // while its contents start hidden. Its sum reads left to right by x: "–3" at 50, "–2" at 134,
    // "=  ?" at 211. SpriteSurface2 spans y 211 to 273, with Line1 just under it at y 274. In the
    // second batch, SpriteSurface1 spans y 77 to 139, with Line2 at y 140.
    addControls(this, {
        // Practice row: the white frame first, so the sum and its number lie on it.
        {.kind = K::Rectangle, .name = "Rectangle5", .x = 148, .y = 418, .w = 240, .h = 25, .color = Black,
         .fill = Qt::white, .visible = false},
        {.kind = K::StaticText, .name = "StaticText58", .x = 148, .y = 420, .w = 235, .h = 20,
         .font = {"Helvetica", 18, true}, .color = HouseBlue, .visible = false, .align = Qt::AlignRight},
        {.kind = K::StaticText, .name = "StaticText63", .x = 150, .y = 422, .w = 38, .h = 20, .font = Bold16,
         .color = HouseBlue, .visible = false},

        // Example 2, in its box.
        {.kind = K::Rectangle, .name = "Rectangle1", .x = -1, .y = 164, .w = 682, .h = 185,
         .color = PanelBorder, .fill = PanelFill, .lowerBorder = Black},
        {.kind = K::StaticText, .name = "StaticText18", .x = 16, .y = 167, .w = 86, .h = 23, .text = "Example 2",
         .font = Bold14Underlined, .color = Black, .visible = false},
        {.kind = K::StaticText, .name = "StaticText24", .x = 134, .y = 195, .w = 33, .h = 15, .text = "\u20132",
         .font = Bold16, .color = Black, .visible = false},
        {.kind = K::StaticText, .name = "StaticText25", .x = 50, .y = 195, .w = 33, .h = 15, .text = "\u20133",
         .font = Bold16, .color = Black, .visible = false},
        {.kind = K::StaticText, .name = "StaticText32", .x = 211, .y = 195, .w = 58, .h = 15, .text = "=  ?",
         .font = Bold16, .color = Orange, .visible = false},
        {.kind = K::Button, .name = "PushButton2", .x = 255, .y = 256, .w = 62, .h = 18, .text = "Continue",
         .font = SmallButtonFont, .visible = false},
        {.kind = K::StaticText, .name = "StaticText43", .x = 333, .y = 196, .w = 116, .h = 21,
         .text = "Think of -3 as a", .font = Bold16, .color = Black, .visible = false},
        {.kind = K::StaticText, .name = "StaticText44", .x = 440, .y = 196, .w = 116, .h = 21, .text = "Loss of 3.",
         .font = Bold16, .color = LossRed, .visible = false},
        {.kind = K::StaticText, .name = "StaticText45", .x = 333, .y = 215, .w = 150, .h = 23,
         .text = "Then -2 will be a", .font = Bold16, .color = Black, .visible = false},
        {.kind = K::StaticText, .name = "StaticText46", .x = 461, .y = 215, .w = 116, .h = 21, .text = "Loss of 2.",
         .font = Bold16, .color = LossRed, .visible = false},
        {.kind = K::StaticText, .name = "StaticText47", .x = 333, .y = 241, .w = 30, .h = 15, .text = "A ",
         .font = Bold16, .color = Black, .visible = false},
        {.kind = K::StaticText, .name = "StaticText48", .x = 529, .y = 242, .w = 111, .h = 21, .text = "Loss of 2",
         .font = Bold16, .color = LossRed, .visible = false},
        {.kind = K::StaticText, .name = "StaticText49", .x = 348, .y = 241, .w = 116, .h = 21, .text = "Loss of 3",
         .font = Bold16, .color = LossRed, .visible = false},
        {.kind = K::StaticText, .name = "StaticText50", .x = 423, .y = 241, .w = 116, .h = 21,
         .text = "followed by a ", .font = Bold16, .color = Black, .visible = false},
        {.kind = K::StaticText, .name = "StaticText51", .x = 333, .y = 262, .w = 137, .h = 21,
         .text = "will result in a total", .font = Bold16, .color = Black, .visible = false},
        {.kind = K::StaticText, .name = "StaticText52", .x = 443, .y = 262, .w = 150, .h = 21,
         .text = "Loss of 5, that is -5.", .font = Bold16, .color = LossRed, .visible = false},
        {.kind = K::StaticText, .name = "StaticText53", .x = 333, .y = 303, .w = 137, .h = 21,
         .text = "-3 - 2  = -(3 + 2)", .font = Plain16, .color = Black, .visible = false},
        {.kind = K::StaticText, .name = "StaticText54", .x = 379, .y = 324, .w = 63, .h = 16, .text = "= -5",
         .font = Plain16, .color = Black, .visible = false},
        {.kind = K::StaticText, .name = "StaticText55", .x = 42, .y = 303, .w = 284, .h = 21,
         .text = "The calculation can also be done this way:", .font = Plain14, .color = Black, .visible = false,
         .align = Qt::AlignRight},
        {.kind = K::StaticText, .name = "StaticText57", .x = 4, .y = 321, .w = 341, .h = 24,
         .text = "(Remember that two losses must result in a bigger loss.)", .font = {"Helvetica", 12, true},
         .color = LossRed, .visible = false},
        {.kind = K::StaticText, .name = "StaticText62", .x = 460, .y = 303, .w = 216, .h = 20,
         .text = "[Decide on the sign: (-).]", .font = Plain14, .color = HouseBlue, .visible = false},
        {.kind = K::SpriteSurface, .name = "SpriteSurface2", .x = 1, .y = 211, .w = 242, .h = 63, .frameSpeed = 4},
        {.kind = K::Separator, .name = "Separator1", .x = 0, .y = 288, .w = 680, .h = 4, .visible = false},

        // Title; the navigation row follows it.
        {.kind = K::StaticText, .name = "StaticText1", .x = 112, .y = 7, .w = 463, .h = 25,
         .text = "Addition and Subtraction of Integers", .font = {"Helvetica", 18, true}, .color = HouseBlue,
         .align = Qt::AlignHCenter},
    });
    // Made between the two batches, so it comes after the title and before Example 1's controls in
    // creation order. The names point back to "Revision" and on to "Revision3", whose own row
    // points back here as "Revision2".
    addNavigationButtons(QStringLiteral("Revision"), QStringLiteral("Revision3"));
    // The practice row is split across the two batches. Its frame and sum labels were made first,
    // while EditField1, the "=", the two OK buttons and the rest come here. PushButton3 and
    // PushButton4 overlap (x 552 and 553, y 420), and StaticText61 and StaticText76 start visible
    // with no text.
    addControls(this, {
        // Example 1, on the window itself.
        {.kind = K::StaticText, .name = "StaticText12", .x = 61, .y = 62, .w = 41, .h = 16, .text = "+4",
         .font = Bold16, .color = Black},
        {.kind = K::StaticText, .name = "StaticText13", .x = 162, .y = 62, .w = 34, .h = 16, .text = "+2",
         .font = Bold16, .color = Black},
        {.kind = K::StaticText, .name = "StaticText16", .x = 209, .y = 62, .w = 58, .h = 16, .text = "=  ?",
         .font = Bold16, .color = Orange},
        {.kind = K::Button, .name = "PushButton1", .x = 255, .y = 123, .w = 62, .h = 18, .text = "Continue",
         .font = SmallButtonFont},
        {.kind = K::StaticText, .name = "StaticText17", .x = 16, .y = 34, .w = 86, .h = 23, .text = "Example 1",
         .font = Bold14Underlined, .color = Black},
        {.kind = K::StaticText, .name = "StaticText33", .x = 333, .y = 58, .w = 131, .h = 21,
         .text = "Think of +4 as a", .font = Bold16, .color = Black, .visible = false},
        {.kind = K::StaticText, .name = "StaticText34", .x = 458, .y = 58, .w = 116, .h = 21, .text = "Gain of 4.",
         .font = Bold16, .color = HouseBlue, .visible = false},
        {.kind = K::StaticText, .name = "StaticText35", .x = 333, .y = 79, .w = 150, .h = 23,
         .text = "Then +2 will be a", .font = Bold16, .color = Black, .visible = false},
        {.kind = K::StaticText, .name = "StaticText36", .x = 465, .y = 79, .w = 116, .h = 21, .text = "Gain of 2.",
         .font = Bold16, .color = HouseBlue, .visible = false},
        {.kind = K::StaticText, .name = "StaticText37", .x = 333, .y = 105, .w = 30, .h = 15, .text = "A ",
         .font = Bold16, .color = Black, .visible = false},
        {.kind = K::StaticText, .name = "StaticText38", .x = 529, .y = 105, .w = 90, .h = 21, .text = "Gain of 2",
         .font = Bold16, .color = HouseBlue, .visible = false},
        {.kind = K::StaticText, .name = "StaticText39", .x = 350, .y = 105, .w = 116, .h = 21, .text = "Gain of 4",
         .font = Bold16, .color = HouseBlue, .visible = false},
        {.kind = K::StaticText, .name = "StaticText40", .x = 423, .y = 105, .w = 116, .h = 21,
         .text = "followed by a ", .font = Bold16, .color = Black, .visible = false},
        {.kind = K::StaticText, .name = "StaticText41", .x = 333, .y = 127, .w = 137, .h = 21,
         .text = "will result in a total", .font = Bold16, .color = Black, .visible = false},
        {.kind = K::StaticText, .name = "StaticText42", .x = 444, .y = 127, .w = 216, .h = 21,
         .text = "Gain of 6, that is +6.", .font = Bold16, .color = HouseBlue, .visible = false},

        // Practice row, below the box.
        {.kind = K::StaticText, .name = "StaticText56", .x = 16, .y = 355, .w = 86, .h = 23, .text = "Practice",
         .font = {"Helvetica", 18, true, false, true}, .color = Black, .visible = false},
        {.kind = K::TextField, .name = "EditField1", .x = 426, .y = 419, .w = 90, .h = 24,
         .font = {"Helvetica", 18, true}, .color = Black, .fill = Qt::white, .visible = false, .maxLength = 8,
         .tabStop = 0},
        {.kind = K::StaticText, .name = "StaticText59", .x = 398, .y = 420, .w = 21, .h = 20, .text = "=",
         .font = Bold16, .color = HouseBlue, .visible = false, .align = Qt::AlignHCenter},
        {.kind = K::Button, .name = "PushButton4", .x = 553, .y = 420, .w = 79, .h = 20, .text = "OK",
         .font = ButtonFont, .visible = false},
        {.kind = K::StaticText, .name = "StaticText60", .x = 75, .y = 386, .w = 137, .h = 21,
         .text = "Try these sums:", .font = Bold16, .color = Black, .visible = false},
        {.kind = K::StaticText, .name = "StaticText61", .x = 94, .y = 450, .w = 491, .h = 29, .font = Bold16,
         .color = HouseBlue, .align = Qt::AlignHCenter},
        {.kind = K::Button, .name = "PushButton3", .x = 552, .y = 420, .w = 57, .h = 20, .text = "OK",
         .font = ButtonFont, .visible = false},
        {.kind = K::StaticText, .name = "StaticText75", .x = 460, .y = 325, .w = 239, .h = 17,
         .text = "[Add the two numbers: 3 + 2 = 5]", .font = Plain14, .color = HouseBlue, .visible = false},
        {.kind = K::StaticText, .name = "StaticText76", .x = 277, .y = 396, .w = 42, .h = 23, .font = Bold16,
         .color = Black, .align = Qt::AlignRight},
        {.kind = K::StaticText, .name = "StaticText77", .x = 323, .y = 397, .w = 63, .h = 20, .text = "correct.",
         .font = Bold16, .color = Black, .visible = false, .align = Qt::AlignHCenter},

        {.kind = K::SpriteSurface, .name = "SpriteSurface1", .x = 1, .y = 77, .w = 242, .h = 63, .frameSpeed = 4},
        {.kind = K::Line, .name = "Line1", .x = 1, .y = 274, .w = 241, .h = 0, .color = Black, .visible = false},
        {.kind = K::Line, .name = "Line2", .x = 1, .y = 140, .w = 241, .h = 0, .color = Black, .visible = false},
    });

    connect(control<QAbstractButton>("PushButton1"), &QAbstractButton::clicked, this, &Revision2::PushButton1_Action);
    connect(control<QAbstractButton>("PushButton2"), &QAbstractButton::clicked, this, &Revision2::PushButton2_Action);
    // The exit callback is {}, so moving off the button leaves the grey in place.
    onMouseEnterExit(control("PushButton1"), [this] { PushButton1_MouseEnter(); }, {});
    onMouseEnterExit(control("PushButton2"), [this] { PushButton2_MouseEnter(); }, {});

    // wireSurface receives each example's description with the member functions to call for its
    // surface's frames and collisions: Example1 goes with SpriteSurface1's handlers, Example2 with
    // SpriteSurface2's.
    wireSurface(lessons::Example1(), &Revision2::SpriteSurface1_NextFrame, &Revision2::SpriteSurface1_Collision);
    wireSurface(lessons::Example2(), &Revision2::SpriteSurface2_NextFrame, &Revision2::SpriteSurface2_Collision);

    // Built from Revision2Row's settings, before the step tables; Revision3 makes its row from
    // Revision3Row, after its step tables.
    row_ = std::make_unique<lessons::LessonPracticeRow>(this, lessons::Revision2Row());
    fillStepTables();
}

// Both buttons share one helper, which is told which example's number to grey.
void Revision2::PushButton1_MouseEnter() { hoverContinue(lessons::Example1()); }
void Revision2::PushButton2_MouseEnter() { hoverContinue(lessons::Example2()); }

// Before an example starts, pointing at its "Continue" greys the number still to come;
// the grey stays until the rise of that number's blocks ends.
void Revision2::hoverContinue(const lessons::GainsExample& example)
{
    // Both examples test the same z, so the grey applies only while the stage is 0; once z moves
    // on, hovering changes nothing. The grey is QColor(200, 200, 200), set on the example's
    // secondNumber label.
    if (z == 0)
        control<StaticText>(example.secondNumber)->setTextColor(QColor(200, 200, 200));
}

} // namespace tav
