/*
 * Declares, as one table passed to addControls, every control the brackets lesson draws itself,
 * with its place, size, text, font, colour and starting visibility. Only the title, the
 * instruction line, rule 1 with the rules box, its Continue button PushButton1 and the empty
 * StaticText116 start visible. Everything else starts hidden and is later shown by name. The names
 * here must therefore match those the lesson's step tables look up. Colours and fonts come from
 * shared style names such as HouseBlue, PanelFill and Bold16.
 */
#include "brackets.h"
#include "lesson_style.h"
#include "common/house_style.h"
#include "qtlayer/control_table.h"

namespace tav {

namespace {
using K = ControlKind;
} // namespace

// The rules box, the examples and the practice box, in the order the lesson creates them;
// the lesson frame adds "Back", "Close" and "Next".
// The spaces inside the rule and example texts line up their "=" signs.
void Revision4::addLessonControls()
{
    // The rules box (Rectangle3) spans y 61 to 261 and holds PushButton1 at y 232. Rectangle1
    // covers x 155 to 417 and y 427 to 453, so StaticText20 (x 160 to 412) and StaticText23 (x 160
    // to 201) sit inside its white fill. PushButton4 and PushButton3 share one spot at 551, 428,
    // and both are marked default. EditField1 takes at most 8 characters. StaticText116 and
    // StaticText24 get no text here.
    addControls(this, {
        {.kind = K::Rectangle, .name = "Rectangle3", .x = -1, .y = 61, .w = 682, .h = 200, .color = PanelBorder,
         .fill = PanelFill, .lowerBorder = Black},
        {.kind = K::StaticText, .name = "StaticText12", .x = 31, .y = 67, .w = 239, .h = 25,
         .text = "1.    +(4)   = +(+4)   = +4 = 4", .font = Bold16, .color = Black},
        {.kind = K::StaticText, .name = "StaticText2", .x = 31, .y = 114, .w = 170, .h = 25,
         .text = "2.     -(-4)  = +4 = 4", .font = Bold16, .color = Black, .visible = false},
        {.kind = K::StaticText, .name = "StaticText3", .x = 31, .y = 158, .w = 186, .h = 25,
         .text = "3.     +(-4)  =  -(+4)  = -4", .font = Bold16, .color = Black, .visible = false},
        {.kind = K::StaticText, .name = "StaticText17", .x = 289, .y = 71, .w = 312, .h = 21,
         .text = "Two positive signs will result in a positive sign.", .font = Plain14, .color = HouseBlue,
         .visible = false},
        {.kind = K::StaticText, .name = "StaticText4", .x = 289, .y = 118, .w = 383, .h = 20,
         .text = "Two negative signs will result in a positive sign.", .font = Plain14, .color = HouseBlue,
         .visible = false},
        {.kind = K::StaticText, .name = "StaticText5", .x = 289, .y = 160, .w = 369, .h = 32,
         .text = "One positive sign and one negative sign will result in a negative sign.", .font = Plain14,
         .color = HouseBlue, .visible = false},
        {.kind = K::StaticText, .name = "StaticText6", .x = 63, .y = 89, .w = 198, .h = 20,
         .text = "+2(4) = +2(+4) = +8 = 8", .font = Bold16, .color = Black, .visible = false},
        {.kind = K::StaticText, .name = "StaticText7", .x = 62, .y = 135, .w = 153, .h = 20,
         .text = "-2(-4) = +8 = 8", .font = Bold16, .color = Black, .visible = false},
        {.kind = K::StaticText, .name = "StaticText8", .x = 62, .y = 180, .w = 165, .h = 20,
         .text = "+3(-4) = -3(+4) = -12", .font = Bold16, .color = Black, .visible = false},
        {.kind = K::StaticText, .name = "StaticText15", .x = 20, .y = 209, .w = 661, .h = 21,
         .text = "[The above rules are the same as those for multiplication because -2(5) = -2 x 5 = -10.]",
         .font = Bold16, .color = Black, .visible = false},
        {.kind = K::Button, .name = "PushButton1", .x = 598, .y = 232, .w = 62, .h = 18, .text = "Continue",
         .font = SmallButtonFont},
        {.kind = K::StaticText, .name = "StaticText25", .x = 289, .y = 89, .w = 287, .h = 20,
         .text = "[The positive sign in +8 may be left out.]", .font = Plain14, .color = Black, .visible = false},
        {.kind = K::StaticText, .name = "StaticText26", .x = 18, .y = 234, .w = 568, .h = 21,
         .text = "[Two similar signs will result in positive (+); two different signs will result in negative (-).]",
         .font = Plain14, .color = HouseBlue, .visible = false},
        {.kind = K::Rectangle, .name = "Rectangle2", .x = -1, .y = 400, .w = 682, .h = 65, .color = PanelBorder,
         .fill = PanelFill, .visible = false, .lowerBorder = Black},
        {.kind = K::StaticText, .name = "StaticText19", .x = 23, .y = 402, .w = 101, .h = 23, .text = "Practice",
         .font = {"Helvetica", 18, true, false, true}, .color = Black, .visible = false},
        {.kind = K::Rectangle, .name = "Rectangle1", .x = 155, .y = 427, .w = 262, .h = 26, .color = Black,
         .fill = White, .visible = false},
        {.kind = K::StaticText, .name = "StaticText20", .x = 160, .y = 429, .w = 252, .h = 23, .font = Bold18,
         .color = HouseBlue, .visible = false, .align = Qt::AlignRight},
        {.kind = K::StaticText, .name = "StaticText23", .x = 160, .y = 432, .w = 41, .h = 20, .font = Bold16,
         .color = HouseBlue, .visible = false},
        {.kind = K::TextField, .name = "EditField1", .x = 446, .y = 428, .w = 90, .h = 24, .font = Bold18,
         .color = Black, .fill = White, .visible = false, .maxLength = 8, .tabStop = 0},
        {.kind = K::StaticText, .name = "StaticText21", .x = 420, .y = 429, .w = 21, .h = 20, .text = "=",
         .font = Bold16, .color = HouseBlue, .visible = false, .align = Qt::AlignHCenter},
        {.kind = K::Button, .name = "PushButton4", .x = 551, .y = 428, .w = 79, .h = 20, .text = "OK",
         .font = ButtonFont, .visible = false, .isDefault = true},
        {.kind = K::Button, .name = "PushButton3", .x = 551, .y = 428, .w = 57, .h = 20, .text = "OK",
         .font = ButtonFont, .visible = false, .isDefault = true},
        {.kind = K::StaticText, .name = "StaticText22", .x = 44, .y = 433, .w = 104, .h = 21,
         .text = "Try these sums:", .font = Plain14, .color = Black, .visible = false, .align = Qt::AlignRight},
        {.kind = K::StaticText, .name = "StaticText116", .x = 315, .y = 402, .w = 39, .h = 27, .font = Bold16,
         .color = Black, .align = Qt::AlignRight},
        {.kind = K::StaticText, .name = "StaticText117", .x = 357, .y = 402, .w = 58, .h = 26, .text = "correct.",
         .font = {"Helvetica", 16}, .color = Black, .visible = false, .align = Qt::AlignHCenter},
        {.kind = K::StaticText, .name = "StaticText1", .x = 178, .y = 6, .w = 333, .h = 26,
         .text = "Integers - Removing Brackets", .font = Bold18, .color = HouseBlue, .align = Qt::AlignHCenter},
        {.kind = K::StaticText, .name = "StaticText18", .x = 18, .y = 43, .w = 406, .h = 23,
         .text = "Remove brackets using the following rules.", .font = Bold14, .color = Black},
        {.kind = K::StaticText, .name = "StaticText9", .x = 18, .y = 273, .w = 644, .h = 23,
         .text = "Evaluate the expression in the brackets first, then remove the brackets.", .font = Bold16,
         .color = Black, .visible = false},
        {.kind = K::StaticText, .name = "StaticText10", .x = 142, .y = 298, .w = 231, .h = 20,
         .text = "1.     +(-6 + 2)   =   +(-4)  = -4", .font = Bold16, .color = Black, .visible = false},
        {.kind = K::StaticText, .name = "StaticText11", .x = 18, .y = 295, .w = 165, .h = 20,
         .text = "For example:", .font = Bold14, .color = Black, .visible = false},
        {.kind = K::StaticText, .name = "StaticText13", .x = 142, .y = 321, .w = 231, .h = 20,
         .text = "2.     +2(-3 + 8) = +2(+5) = 10", .font = Bold16, .color = Black, .visible = false},
        {.kind = K::StaticText, .name = "StaticText14", .x = 142, .y = 344, .w = 231, .h = 20,
         .text = "3.     -3(3 - 9)    =  -3(-6) = 18", .font = Bold16, .color = Black, .visible = false},
        {.kind = K::StaticText, .name = "StaticText16", .x = 142, .y = 367, .w = 231, .h = 20,
         .text = "4.     -(-8 + 15)  =  -(+7)  = -7", .font = Bold16, .color = Black, .visible = false},
        {.kind = K::StaticText, .name = "StaticText24", .x = 174, .y = 471, .w = 321, .h = 27, .font = Bold16,
         .color = HouseBlue, .visible = false, .align = Qt::AlignHCenter},
        {.kind = K::Button, .name = "PushButton2", .x = 598, .y = 356, .w = 62, .h = 18, .text = "Continue",
         .font = SmallButtonFont, .visible = false},
        {.kind = K::StaticText, .name = "StaticText27", .x = 378, .y = 299, .w = 294, .h = 18,
         .text = "[First step, evaluate:  (-6 + 2) = (-4).]", .font = Plain14, .color = HouseBlue, .visible = false},
    });
}

} // namespace tav
