// The "Continue" buttons of Examples 3 ("+4 – 6") and 4 ("–2 + 5"). Example 4's blocks take
// the places of Example 3's in the sprite arrays; Example 3's sprites stay on their surfaces.
#include "explosions.h"
#include "explosions_examples.h"
#include "lesson_steps.h"
#include "qtlayer/sprite_surface.h"

namespace tav {

using namespace lessons;

void Revision3::fillStepTables()
{
    const Step example3[] = {
        {.stage = 1, .start = [this] { stillPicture(Example3); },
         .show = {"StaticText12", "StaticText31", "StaticText44", "Line1"}},
        {.when = stageIs(1), .stage = 2, .start = [this] { runningPicture(Example3); }},
        {.when = stageIs(4), .textOf = "StaticText3", .text = "–2", .show = {"Line2"}},
        {.when = textIs("StaticText3", "–2"), .show = {"StaticText47", "StaticText48"}},
        {.when = shown("StaticText47"), .show = {"StaticText49", "StaticText50"}},
        {.when = shown("StaticText50"),
         .show = {"StaticText51", "StaticText52", "StaticText53", "StaticText54", "StaticText55", "StaticText56"}},
        {.when = shown("StaticText56"), .show = {"StaticText113"}},
        // Hands over to Example 4, which starts again from stage 0.
        {.when = shown("StaticText113"), .stage = 0,
         .show = {"StaticText57", "StaticText4", "StaticText5", "PushButton2"}, .hide = "PushButton1"},
    };
    const Step example4[] = {
        {.stage = 1, .start = [this] { stillPicture(Example4); },
         .show = {"StaticText60", "StaticText66", "StaticText80", "Line3"}},
        {.when = stageIs(1), .stage = 2, .start = [this] { runningPicture(Example4); }},
        {.when = stageIs(4), .textOf = "StaticText4", .text = "+3", .show = {"Line4"}},
        {.when = textIs("StaticText4", "+3"), .show = {"StaticText93", "StaticText94"}},
        {.when = shown("StaticText94"), .show = {"StaticText95", "StaticText96"}},
        {.when = shown("StaticText96"),
         .show = {"StaticText97", "StaticText98", "StaticText99", "StaticText100", "StaticText101", "StaticText102"}},
        {.when = shown("StaticText102"), .show = {"StaticText114"}},
        {.when = shown("StaticText114"), .show = {"StaticText103"}},
        {.when = shown("StaticText103"), .show = {"StaticText104", "StaticText106"}},
        {.when = shown("StaticText106"), .show = {"StaticText105", "StaticText107"}},
        // The practice row, with its first sum posed before this button goes.
        {.when = shown("StaticText107"),
         .show = {"StaticText108", "StaticText109", "StaticText110", "StaticText111", "StaticText115", "Rectangle5",
                  "EditField1"},
         .press = "PushButton3", .hide = "PushButton2"},
    };
    example3Steps_ = std::make_unique<StepTable>(*this, example3, &z);
    example4Steps_ = std::make_unique<StepTable>(*this, example4, &z);
}

void Revision3::PushButton1_Action() { example3Steps_->runNext(); }

void Revision3::PushButton2_Action() { example4Steps_->runNext(); }

// New blocks 30 pixels apart from x 0 at height y, into their places in the sprite arrays.
void Revision3::placeBlocks(SpriteSurface* s, const BlockRange& r, int y)
{
    const QPixmap* picture = r.row == Row::Gain ? Positive() : Negative();
    int x = 0;
    for (Sprite*& place : blocks(r)) {
        place = s->NewSprite(picture, x, y);
        x += 30;
    }
}

// The first number's row over the second's; its surface stops in its first frame.
void Revision3::stillPicture(const ExplosionExample& e)
{
    SpriteSurface* s = spriteSurface(e.stillSurface);
    placeBlocks(s, e.standing, 0);
    placeBlocks(s, e.rising, 26);
    s->Run();
}

// The second number's row starts low and rises into the first; "Continue" waits.
void Revision3::runningPicture(const ExplosionExample& e)
{
    auto* button = control<QAbstractButton>(e.button);
    button->setEnabled(false);
    button->setText("Wait");
    SpriteSurface* s = spriteSurface(e.surface);
    placeBlocks(s, e.standing, 0);
    placeBlocks(s, e.rising, 44);
    for (const BlockGroup& g : e.groups)
        for (Sprite* block : blocks(g.blocks))
            block->Group = g.group;
    s->Run();
}

} // namespace tav
