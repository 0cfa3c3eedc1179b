// The explosion lesson's controls, in the order they are made (later ones draw on top).
// The navigation row comes from the lesson frame.
#include "explosions.h"
#include "lesson_style.h"
#include "common/house_style.h"
#include "qtlayer/control_table.h"

namespace tav {

namespace {

using K = ControlKind;
// Short names for the Qt alignment flags used in the table below.
constexpr auto Left = Qt::AlignLeft;
constexpr auto Right = Qt::AlignRight;
// Centre is Qt::AlignHCenter, which centres across the width only.
constexpr auto Centre = Qt::AlignHCenter;

} // namespace

// Number labels at x 205 sit just right of the 200-wide surfaces at x 2, beside their block rows.
// SpriteSurface1 starts at y 54, so its row at y 0 is beside "+4" (y 56), and its row at y 26, at
// window y 80, is beside "–6" (y 83). SpriteSurface3 at y 192 pairs with "–2" (192) and "+5"
// (220). Line1 (y 107) and Line3 (y 245) fall in the gaps under the still surfaces. Line2 (y 137)
// and Line4 (y 275) come last, after SpriteSurface2 (y 109 to 160) and SpriteSurface4 (y 247 to
// 298), so they draw across them.
void Revision3::buildControlTable()
{
    // Entries without .visible = false start on screen: Example 3's panel, heading, sum, "?" and
    // PushButton1, the title, all four sprite surfaces, and StaticText112 and StaticText116, which
    // have no text yet; the step tables show the rest. In StaticText113 and StaticText114 the \r
    // starts a second line, and the run of 37 or 39 spaces pushes its "or …" to the right.
    // PushButton3 and PushButton4 both say "OK" at nearly the same place (x 551 and 552, y 443);
    // Example 4's last step presses PushButton3.
    addControls(this, {
        // The summary box of Example 4.
        {.kind = K::Rectangle, .name = "Rectangle2", .x = -1, .y = 307, .w = 682, .h = 95, .color = PanelBorder,
         .fill = PanelFill, .visible = false, .lowerBorder = Black},
        {.kind = K::StaticText, .name = "StaticText103", .x = 18, .y = 315, .w = 652, .h = 34,
         .text = "Always decide whether the answer is positive or negative before calculating its numerical value. "
                 "Its numerical value is the difference between the numbers.",
         .font = Bold16, .color = HouseBlue, .visible = false},
        {.kind = K::StaticText, .name = "StaticText104", .x = 18, .y = 359, .w = 486, .h = 17,
         .text = "If the gain is greater, then the answer is a gain (+). E.g. -7 + 11 = +4.", .font = Plain14,
         .color = Black, .visible = false},
        {.kind = K::StaticText, .name = "StaticText105", .x = 16, .y = 379, .w = 441, .h = 18,
         .text = "If the loss is greater, then the answer is a loss (-).   E.g. +7 - 11 = - 4.", .font = Plain14,
         .color = Black, .visible = false},
        {.kind = K::StaticText, .name = "StaticText106", .x = 493, .y = 359, .w = 157, .h = 17,
         .text = "[Difference:  11 - 7 = 4]", .font = Plain14, .color = HouseBlue, .visible = false},
        {.kind = K::StaticText, .name = "StaticText107", .x = 493, .y = 379, .w = 157, .h = 17,
         .text = "[Difference:  11 - 7 = 4]", .font = Plain14, .color = HouseBlue, .visible = false},

        // Example 3, in its band.
        {.kind = K::Rectangle, .name = "Rectangle1", .x = -1, .y = 25, .w = 682, .h = 137, .color = PanelBorder,
         .fill = PanelFill, .lowerBorder = Black},
        {.kind = K::StaticText, .name = "StaticText17", .x = 11, .y = 25, .w = 86, .h = 23, .text = "Example 3",
         .font = Bold14Underlined, .color = Black},
        {.kind = K::StaticText, .name = "StaticText12", .x = 205, .y = 56, .w = 33, .h = 25, .text = "+4",
         .font = Bold16, .color = Black, .visible = false},
        {.kind = K::StaticText, .name = "StaticText31", .x = 205, .y = 83, .w = 33, .h = 25, .text = "–6",
         .font = Bold16, .color = Black, .visible = false},
        {.kind = K::Button, .name = "PushButton1", .x = 245, .y = 132, .w = 62, .h = 18, .text = "Continue",
         .font = SmallButtonFont},
        {.kind = K::StaticText, .name = "StaticText44", .x = 205, .y = 114, .w = 33, .h = 25, .text = "  ?",
         .font = Bold16, .color = Black, .visible = false},
        {.kind = K::StaticText, .name = "StaticText47", .x = 333, .y = 47, .w = 160, .h = 21,
         .text = "Think of +4 as a", .font = Bold16, .color = Black, .visible = false},
        {.kind = K::StaticText, .name = "StaticText48", .x = 460, .y = 47, .w = 116, .h = 21, .text = "Gain of 4.",
         .font = Bold16, .color = HouseBlue, .visible = false},
        {.kind = K::StaticText, .name = "StaticText49", .x = 333, .y = 65, .w = 150, .h = 23,
         .text = "Then -6 will be a", .font = Bold16, .color = Black, .visible = false},
        {.kind = K::StaticText, .name = "StaticText50", .x = 463, .y = 65, .w = 116, .h = 21, .text = "Loss of 6.",
         .font = Bold16, .color = LossRed, .visible = false},
        {.kind = K::StaticText, .name = "StaticText51", .x = 333, .y = 89, .w = 30, .h = 15, .text = "A ",
         .font = Bold16, .color = Black, .visible = false},
        {.kind = K::StaticText, .name = "StaticText52", .x = 528, .y = 89, .w = 90, .h = 21, .text = "Loss of 6",
         .font = Bold16, .color = LossRed, .visible = false},
        {.kind = K::StaticText, .name = "StaticText53", .x = 350, .y = 89, .w = 116, .h = 21, .text = "Gain of 4",
         .font = Bold16, .color = HouseBlue, .visible = false},
        {.kind = K::StaticText, .name = "StaticText54", .x = 424, .y = 89, .w = 116, .h = 21,
         .text = "followed by a ", .font = Bold16, .color = Black, .visible = false},
        {.kind = K::StaticText, .name = "StaticText55", .x = 333, .y = 107, .w = 114, .h = 18,
         .text = "will result in a", .font = Bold16, .color = Black, .visible = false},
        {.kind = K::StaticText, .name = "StaticText56", .x = 443, .y = 107, .w = 188, .h = 21,
         .text = "Loss of 2, that is -2.", .font = Bold16, .color = LossRed, .visible = false},
        {.kind = K::StaticText, .name = "StaticText113", .x = 333, .y = 131, .w = 287, .h = 30,
         .text = "+4 - 6 = -2  is the same as  4 - 6 = -2\r" + QString(37, ' ') + "or  -6 + 4 = -2.",
         .font = Plain14, .color = Black, .visible = false},
        {.kind = K::SpriteSurface, .name = "SpriteSurface1", .x = 2, .y = 54, .w = 200, .h = 52},
        {.kind = K::SpriteSurface, .name = "SpriteSurface2", .x = 2, .y = 109, .w = 200, .h = 52},
        {.kind = K::StaticText, .name = "StaticText2", .x = 110, .y = 39, .w = 97, .h = 19, .text = "+4 – 6 =",
         .font = Bold16, .color = HouseBlue},
        {.kind = K::StaticText, .name = "StaticText3", .x = 177, .y = 39, .w = 40, .h = 19, .text = "?",
         .font = Bold16, .color = HouseBlue},

        // Example 4's still-picture label "–2" is made here, among Example 3's controls.
        {.kind = K::StaticText, .name = "StaticText60", .x = 205, .y = 192, .w = 33, .h = 25, .text = "–2",
         .font = Bold16, .color = Black, .visible = false},
        {.kind = K::StaticText, .name = "StaticText1", .x = 109, .y = 2, .w = 463, .h = 25,
         .text = "Addition and Subtraction of Integers", .font = Bold18, .color = HouseBlue, .align = Centre},
        {.kind = K::Line, .name = "Line1", .x = 2, .y = 107, .w = 227, .h = 0, .color = Black, .visible = false},

        // Example 4.
        {.kind = K::Button, .name = "PushButton2", .x = 245, .y = 279, .w = 62, .h = 18, .text = "Continue",
         .font = SmallButtonFont, .visible = false},
        {.kind = K::StaticText, .name = "StaticText57", .x = 12, .y = 165, .w = 86, .h = 23, .text = "Example 4",
         .font = Bold14Underlined, .color = Black, .visible = false},
        {.kind = K::Line, .name = "Line3", .x = 2, .y = 245, .w = 227, .h = 0, .color = Black, .visible = false},
        {.kind = K::StaticText, .name = "StaticText66", .x = 205, .y = 220, .w = 33, .h = 25, .text = "+5",
         .font = Bold16, .color = Black, .visible = false},
        {.kind = K::StaticText, .name = "StaticText80", .x = 205, .y = 251, .w = 33, .h = 25, .text = "  ?",
         .font = Bold16, .color = Black, .visible = false},
        {.kind = K::StaticText, .name = "StaticText93", .x = 333, .y = 185, .w = 152, .h = 21,
         .text = "Think of -2 as a", .font = Bold16, .color = Black, .visible = false},
        {.kind = K::StaticText, .name = "StaticText94", .x = 455, .y = 185, .w = 116, .h = 21, .text = "Loss of 2.",
         .font = Bold16, .color = LossRed, .visible = false},
        {.kind = K::StaticText, .name = "StaticText95", .x = 333, .y = 203, .w = 150, .h = 23,
         .text = "Then +5 will be a", .font = Bold16, .color = Black, .visible = false},
        {.kind = K::StaticText, .name = "StaticText96", .x = 464, .y = 203, .w = 116, .h = 21, .text = "Gain of 5.",
         .font = Bold16, .color = HouseBlue, .visible = false},
        {.kind = K::StaticText, .name = "StaticText97", .x = 333, .y = 227, .w = 30, .h = 15, .text = "A ",
         .font = Bold16, .color = Black, .visible = false},
        {.kind = K::StaticText, .name = "StaticText98", .x = 531, .y = 227, .w = 90, .h = 21, .text = "Gain of 5",
         .font = Bold16, .color = HouseBlue, .visible = false},
        {.kind = K::StaticText, .name = "StaticText99", .x = 349, .y = 227, .w = 116, .h = 21, .text = "Loss of 2",
         .font = Bold16, .color = LossRed, .visible = false},
        {.kind = K::StaticText, .name = "StaticText100", .x = 425, .y = 227, .w = 116, .h = 21,
         .text = "followed by a ", .font = Bold16, .color = Black, .visible = false},
        {.kind = K::StaticText, .name = "StaticText101", .x = 333, .y = 247, .w = 114, .h = 18,
         .text = "will result in a", .font = Bold16, .color = Black, .visible = false},
        {.kind = K::StaticText, .name = "StaticText102", .x = 444, .y = 247, .w = 225, .h = 21,
         .text = "Gain of 3, that is +3.", .font = Bold16, .color = HouseBlue, .visible = false},

        // The practice row.
        {.kind = K::StaticText, .name = "StaticText108", .x = 21, .y = 412, .w = 97, .h = 23, .text = "Practice",
         .font = Bold18Underlined, .color = Black, .visible = false},
        {.kind = K::Rectangle, .name = "Rectangle5", .x = 172, .y = 443, .w = 230, .h = 25, .color = Black,
         .fill = White, .visible = false},
        {.kind = K::StaticText, .name = "StaticText109", .x = 178, .y = 446, .w = 218, .h = 21, .font = Bold18,
         .color = HouseBlue, .visible = false, .align = Right},
        {.kind = K::StaticText, .name = "StaticText115", .x = 176, .y = 447, .w = 32, .h = 21, .font = Bold16,
         .color = HouseBlue, .visible = false},
        {.kind = K::TextField, .name = "EditField1", .x = 430, .y = 444, .w = 90, .h = 24, .font = Bold18,
         .color = Black, .fill = White, .visible = false, .maxLength = 8},
        {.kind = K::StaticText, .name = "StaticText110", .x = 404, .y = 445, .w = 21, .h = 20, .text = "=",
         .font = Bold16, .color = HouseBlue, .visible = false, .align = Centre},
        {.kind = K::Button, .name = "PushButton4", .x = 552, .y = 443, .w = 79, .h = 20, .text = "OK",
         .font = ButtonFont, .visible = false, .isDefault = true},
        {.kind = K::StaticText, .name = "StaticText111", .x = 52, .y = 448, .w = 114, .h = 21,
         .text = "Try these sums:", .font = Plain14, .color = Black, .visible = false, .align = Right},
        {.kind = K::StaticText, .name = "StaticText112", .x = 189, .y = 473, .w = 305, .h = 27, .font = Bold16,
         .color = HouseBlue, .align = Centre},
        {.kind = K::Button, .name = "PushButton3", .x = 551, .y = 443, .w = 57, .h = 20, .text = "OK",
         .font = ButtonFont, .visible = false, .isDefault = true},
        {.kind = K::StaticText, .name = "StaticText114", .x = 333, .y = 274, .w = 303, .h = 29,
         .text = "-2 + 5 = +3  is the same as  +5 - 2 = +3\r" + QString(39, ' ') + "or     5 - 2 = 3.",
         .font = Plain14, .color = Black, .visible = false},
        {.kind = K::StaticText, .name = "StaticText116", .x = 303, .y = 423, .w = 41, .h = 18, .font = Bold16,
         .color = Black, .align = Right},
        {.kind = K::StaticText, .name = "StaticText117", .x = 345, .y = 424, .w = 60, .h = 17, .text = "correct.",
         .font = Plain16, .color = Black, .visible = false, .align = Centre},
        {.kind = K::SpriteSurface, .name = "SpriteSurface3", .x = 2, .y = 192, .w = 200, .h = 52},
        {.kind = K::SpriteSurface, .name = "SpriteSurface4", .x = 2, .y = 247, .w = 200, .h = 52},
        {.kind = K::StaticText, .name = "StaticText5", .x = 110, .y = 177, .w = 97, .h = 19, .text = "–2 + 5 =",
         .font = Bold16, .color = HouseBlue, .visible = false},
        {.kind = K::StaticText, .name = "StaticText4", .x = 177, .y = 177, .w = 40, .h = 19, .text = "?",
         .font = Bold16, .color = HouseBlue, .visible = false},
        {.kind = K::Line, .name = "Line4", .x = 2, .y = 275, .w = 227, .h = 0, .color = Black, .visible = false},
        {.kind = K::Line, .name = "Line2", .x = 2, .y = 137, .w = 227, .h = 0, .color = Black, .visible = false},
    });
}

} // namespace tav
