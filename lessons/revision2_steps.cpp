// The "Continue" buttons of Revision2's two examples.
#include "revision2.h"
#include "revision2_examples.h"
#include "qtlayer/sprite_surface.h"

namespace tav {

using namespace lessons;

// Example 1's Continue. The three stage steps of the animation come first in the list and the
// reveals of its working follow. All of them share the stage z with Example 2.
void Revision2::PushButton1_Action()
{
    std::vector<Step> steps = animatedSteps(Example1());
    // From the second reveal on, each guard is the last control shown by the reveal before it, so
    // the reveals run one per press in the order written.
    steps.insert(steps.end(), {
        {textIs("StaticText16", "= +6"), [this] { showControls({"StaticText33", "StaticText34"}); }},
        {shown("StaticText34"), [this] { showControls({"StaticText35", "StaticText36"}); }},
        {shown("StaticText36"), [this] {
             showControls({"StaticText37", "StaticText38", "StaticText39", "StaticText40", "StaticText41",
                           "StaticText42"});
         }},
        // Hands over to Example 2.
        {shown("StaticText42"), [this] {
             // Resets the stage to 0, so that Example 2's first press matches its stageIs(0) step
             // and starts its blocks.
             z = 0;
             showControls({"PushButton2", "StaticText18", "StaticText24", "StaticText25", "StaticText32"});
             control("PushButton1")->hide();
         }},
    });
    runStep(*this, z, steps);
}

void Revision2::PushButton2_Action()
{
    std::vector<Step> steps = animatedSteps(Example2());
    steps.insert(steps.end(), {
        {textIs("StaticText32", "= \u20135"), [this] { showControls({"StaticText43", "StaticText44"}); }},
        {shown("StaticText44"), [this] { showControls({"StaticText45", "StaticText46"}); }},
        {shown("StaticText46"), [this] {
             showControls({"StaticText47", "StaticText48", "StaticText49", "StaticText50", "StaticText51",
                           "StaticText52"});
         }},
        {shown("StaticText52"), [this] {
             showControls({"StaticText55", "StaticText53", "StaticText62", "Separator1"});
         }},
        {shown("StaticText53"), [this] { showControls({"StaticText54", "StaticText57", "StaticText75"}); }},
        // Opens the practice row and poses its first sum.
        {shown("StaticText54"), [this] {
             showControls({"StaticText56", "StaticText58", "StaticText60", "StaticText63", "Rectangle5",
                           "EditField1"});
             control("PushButton2")->hide();
             // PushButton3 is the poser named in Revision2Row. Pressing it as a click would poses
             // the first sum once this Continue is hidden.
             push(control<QAbstractButton>("PushButton3"));
         }},
    });
    runStep(*this, z, steps);
}

// No step for stage 2: a click while the lorry drives towards the blocks does nothing.
std::vector<Step> Revision2::animatedSteps(const GainsExample& example)
{
    return {
        {stageIs(0), [this, &example] { startBlocks(example); }},
        {stageIs(1), [this, &example] { startLorry(example); }},
        {stageIs(3), [this, &example] { control<StaticText>(example.answerLabel)->setText(example.answer); }},
    };
}

void Revision2::showControls(std::initializer_list<const char*> names)
{
    for (const char* name : names)
        control(name)->show();
}

// The first row stands at the top of the surface; the second group waits below it with
// its number label and rises once the surface runs.
void Revision2::startBlocks(const GainsExample& example)
{
    // With z at 1, the next press that reaches the stage steps matches stageIs(1) and starts the
    // lorry.
    z = 1;
    readyContinue(example, false);
    if (example.lineAtStart)
        control(example.lineAtStart)->show();
    SpriteSurface* surface = surfaceOf(example);
    auto& blocks = this->*example.blocks;
    const int count = int(example.blockPlaces.size());
    // Sprites are stored from index 1, so the loop writes indices 1 to count and leaves index 0
    // unused.
    for (int i = 1; i <= count; ++i) {
        const QPoint at = example.blockPlaces[std::size_t(i - 1)];
        blocks[std::size_t(i)] = surface->NewSprite(picture(example.block), at.x(), at.y());
    }
    NoSprite = surface->NewSprite(picture(example.numberLabel), example.numberLabelAt.x(), example.numberLabelAt.y());
    // Every block goes into group -1; the number label sprite keeps whatever group NewSprite gave
    // it.
    for (int i = 1; i <= count; ++i)
        blocks[std::size_t(i)]->Group = -1;
    surface->Run();
}

void Revision2::startLorry(const GainsExample& example)
{
    z = 2;
    readyContinue(example, false);
    SpriteSurface* surface = surfaceOf(example);
    LSprite = surface->NewSprite(picture(example.lorry), LorryStart.x(), LorryStart.y());
    CSprite = surface->NewSprite(picture(example.firstCount), CounterStart.x(), CounterStart.y());
    LSprite->Group = -1;
    // Only the lorry run sets FrameSpeed; startBlocks runs the surface at whatever speed it
    // already holds.
    surface->FrameSpeed = 2;
    surface->Run();
}

} // namespace tav
