/*
 * Supplies Revision2's two examples as function-local static tables. Each table is built on its
 * first call, and every later call returns the same object, so Revision2's steps can capture the
 * returned reference and keep using it.
 */
#include "gains_losses_examples.h"
#include "gains_losses.h"

namespace tav::lessons {

// Each count point lies 18 pixels left of its block; from the second on, the counter goes
// blank 3 pixels before it.
const GainsExample& Example1()
{
    // Example 1 places four blocks on the top row and blocks 5 and 6 forty pixels lower. Both
    // lower blocks rise one pixel a frame, and block 5 is watched, so the rise stops after 40
    // frames, when its Y reaches 0.
    static const GainsExample e{
        .surface = "SpriteSurface1", .button = "PushButton1", .secondNumber = "StaticText13",
        .answerLabel = "StaticText16", .answer = "= +6", .lineAtStart = "Line2", .lineAtStop = nullptr,
        .blackensWithLabel = true,
        .block = Pic::Positive, .counted = Pic::Positive2, .numberLabel = Pic::P2,
        .lorry = Pic::Lorry1, .lorryAlt = Pic::Lorry2, .firstCount = Pic::P1,
        .blocks = &Revision2::PSprite,
        .blockPlaces = {{15, 0}, {45, 0}, {75, 0}, {105, 0}, {145, 40}, {175, 40}},
        .numberLabelAt = {160, 30},
        .rising = {5, 6},
        .watched = 5,
        .countPoints = {{-3, 1, Pic::P1}, {24, 0, Pic::Blank}, {27, 2, Pic::P2}, {54, 0, Pic::Blank},
                        {57, 3, Pic::P3}, {84, 0, Pic::Blank}, {87, 4, Pic::P4}, {124, 0, Pic::Blank},
                        {127, 5, Pic::P5}, {154, 0, Pic::Blank}, {157, 6, Pic::P6}},
    };
    return e;
}

const GainsExample& Example2()
{
    // Example 2 has five blocks: three on the top row, with blocks 4 and 5 below them. Its rise
    // also ends once block 5 reaches Y 0, and its last count point, 127, lies 18 pixels left of
    // block 5 at 145.
    static const GainsExample e{
        .surface = "SpriteSurface2", .button = "PushButton2", .secondNumber = "StaticText24",
        .answerLabel = "StaticText32", .answer = "= \u20135", .lineAtStart = nullptr, .lineAtStop = "Line1",
        .blackensWithLabel = false,
        .block = Pic::Negative, .counted = Pic::Negative2, .numberLabel = Pic::N2,
        .lorry = Pic::Lorry3, .lorryAlt = Pic::Lorry4, .firstCount = Pic::N1,
        .blocks = &Revision2::NSprite,
        .blockPlaces = {{15, 0}, {45, 0}, {75, 0}, {115, 40}, {145, 40}},
        .numberLabelAt = {131, 30},
        .rising = {4, 5},
        .watched = 5,
        .countPoints = {{-3, 1, Pic::N1}, {24, 0, Pic::Blank}, {27, 2, Pic::N2}, {54, 0, Pic::Blank},
                        {57, 3, Pic::N3}, {94, 0, Pic::Blank}, {97, 4, Pic::N4}, {124, 0, Pic::Blank},
                        {127, 5, Pic::N5}},
    };
    return e;
}

} // namespace tav::lessons
