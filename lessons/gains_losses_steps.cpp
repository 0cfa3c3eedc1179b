// The "Continue" buttons of Revision2's two examples.
#include "gains_losses.h"
#include "gains_losses_examples.h"
#include "lesson_steps.h"
#include "qtlayer/sprite_surface.h"

namespace tav {

using namespace lessons;

// Each table is the three animated steps followed by the explanation steps, and each step fires on
// its own condition: the stage, a label's text, or a label already shown. The first explanation
// step keys on the answer text that the stage-3 step writes, and each later step keys on a label
// the step before it showed.
void Revision2::fillStepTables()
{
    std::vector<Step> first = animatedSteps(Example1());
    first.insert(first.end(), {
        {.when = textIs("StaticText16", "= +6"), .show = {"StaticText33", "StaticText34"}},
        {.when = shown("StaticText34"), .show = {"StaticText35", "StaticText36"}},
        {.when = shown("StaticText36"),
         .show = {"StaticText37", "StaticText38", "StaticText39", "StaticText40", "StaticText41", "StaticText42"}},
        // Hands over to Example 2.
        {.when = shown("StaticText42"), .stage = 0,
         .show = {"PushButton2", "StaticText18", "StaticText24", "StaticText25", "StaticText32"},
         .hide = "PushButton1"},
    });
    // Example 1's handover step sets the stage back to 0, because Example 1 ends with z at 3 and
    // Example 2's first step waits for stage 0.
    std::vector<Step> second = animatedSteps(Example2());
    second.insert(second.end(), {
        {.when = textIs("StaticText32", "= \u20135"), .show = {"StaticText43", "StaticText44"}},
        {.when = shown("StaticText44"), .show = {"StaticText45", "StaticText46"}},
        {.when = shown("StaticText46"),
         .show = {"StaticText47", "StaticText48", "StaticText49", "StaticText50", "StaticText51", "StaticText52"}},
        {.when = shown("StaticText52"), .show = {"StaticText55", "StaticText53", "StaticText62", "Separator1"}},
        {.when = shown("StaticText53"), .show = {"StaticText54", "StaticText57", "StaticText75"}},
        // Opens the practice row and poses its first sum.
        {.when = shown("StaticText54"),
         .show = {"StaticText56", "StaticText58", "StaticText60", "StaticText63", "Rectangle5", "EditField1"},
         .press = "PushButton3",
         .hide = "PushButton2"},
    });
    // Both tables get the address of the one stage z, which nextFrame and the collision handlers
    // also change.
    example1Steps_ = std::make_unique<StepTable>(*this, first, &z);
    example2Steps_ = std::make_unique<StepTable>(*this, second, &z);
}

void Revision2::PushButton1_Action() { example1Steps_->runNext(); }

void Revision2::PushButton2_Action() { example2Steps_->runNext(); }

// No step for stage 2: a click while the lorry drives towards the blocks does nothing.
std::vector<Step> Revision2::animatedSteps(const GainsExample& example)
{
    // The stage-1 step can fire only after the rise, because Continue stays disabled until
    // nextFrame stops the surface; the collision then sets stage 3 for the answer step. The
    // lambdas hold a reference to the example, which stays valid because Example1() and Example2()
    // return statics.
    return {
        {.when = stageIs(0), .stage = 1, .start = [this, &example] { startBlocks(example); }},
        {.when = stageIs(1), .stage = 2, .start = [this, &example] { startLorry(example); }},
        {.when = stageIs(3), .textOf = example.answerLabel, .text = example.answer},
    };
}

// The first row stands at the top of the surface; the second group waits below it with
// its number label and rises once the surface runs.
void Revision2::startBlocks(const GainsExample& example)
{
    readyContinue(example, false);
    if (example.lineAtStart)
        control(example.lineAtStart)->show();
    SpriteSurface* surface = surfaceOf(example);
    auto& blocks = this->*example.blocks;
    // Block i goes to blockPlaces[i - 1], so index 0 is never set, and Example 2's five places
    // leave index 6 as it was.
    const int count = int(example.blockPlaces.size());
    for (int i = 1; i <= count; ++i) {
        const QPoint at = example.blockPlaces[std::size_t(i - 1)];
        blocks[std::size_t(i)] = surface->NewSprite(picture(example.block), at.x(), at.y());
    }
    NoSprite = surface->NewSprite(picture(example.numberLabel), example.numberLabelAt.x(), example.numberLabelAt.y());
    // The blocks share group -1 with the lorry, which startLorry puts in it; the number label
    // stays out of that group.
    for (int i = 1; i <= count; ++i)
        blocks[std::size_t(i)]->Group = -1;
    surface->Run();
}

void Revision2::startLorry(const GainsExample& example)
{
    readyContinue(example, false);
    SpriteSurface* surface = surfaceOf(example);
    // The lorry and its counter both start at x -26, and the lorry gains one pixel a frame, so it
    // reaches LorryStopX after 206 frames.
    LSprite = surface->NewSprite(picture(example.lorry), LorryStart.x(), LorryStart.y());
    CSprite = surface->NewSprite(picture(example.firstCount), CounterStart.x(), CounterStart.y());
    LSprite->Group = -1;
    // The frame speed is set only here, so the rise in startBlocks runs at whatever speed the
    // surface already has.
    surface->FrameSpeed = 2;
    surface->Run();
}

} // namespace tav
