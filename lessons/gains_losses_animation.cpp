// Revision2's animations: the second group of blocks rises into the row, then a lorry
// drives along the row and counts the blocks. The stage `z` says which is under way.
#include "gains_losses.h"
#include "gains_losses_examples.h"
#include "qtlayer/sprite_surface.h"

namespace tav {

using namespace lessons;

void Revision2::wireSurface(const GainsExample& example, void (Revision2::*frame)(),
                            void (Revision2::*collision)())
{
    SpriteSurface* surface = surfaceOf(example);
    surface->open = [surface] { surface->Backdrop = white(); };
    surface->nextFrame = [this, frame] { (this->*frame)(); };
    surface->collision = [this, collision](Sprite*, Sprite*) { (this->*collision)(); };
}

SpriteSurface* Revision2::surfaceOf(const GainsExample& example) const
{
    return control<SpriteSurface>(example.surface);
}

void Revision2::SpriteSurface1_NextFrame() { nextFrame(Example1()); }
void Revision2::SpriteSurface2_NextFrame() { nextFrame(Example2()); }

// Only the lorry and the blocks collide: the lorry has reached the row and starts counting.
void Revision2::SpriteSurface1_Collision() { z = 3; }
void Revision2::SpriteSurface2_Collision() { z = 3; }

// One frame, in five steps that each read the stage afresh.
void Revision2::nextFrame(const GainsExample& example)
{
    auto& blocks = this->*example.blocks;
    const Sprite* watched = blocks[std::size_t(example.watched)];

    // Rise.
    if (z == 1 && watched->Y > 0)
        for (int i : example.rising)
            blocks[std::size_t(i)]->Y -= 1;

    // The number label rises with the blocks and goes when they arrive.
    if (z == 1 && watched->Y > 0) {
        NoSprite->Y -= 1;
    } else {
        NoSprite->Close();
        if (example.blackensWithLabel)
            control<StaticText>(example.secondNumber)->setTextColor(Qt::black);
    }

    // The lorry's wheels turn by swapping its two pictures.
    const auto driveOn = [&] {
        LSprite->X += 1;
        LSprite->Image = LSprite->Image == picture(example.lorry) ? picture(example.lorryAlt) : picture(example.lorry);
    };
    if (z == 2)
        driveOn();

    if (z == 3) {
        driveOn();
        CSprite->X = LSprite->X + CounterOffset;
        for (const CountPoint& point : example.countPoints)
            if (point.lorryX == LSprite->X) {
                if (point.block)
                    blocks[std::size_t(point.block)]->Image = picture(example.counted);
                CSprite->Image = picture(point.counter);
                break;
            }
    }

    if ((z == 1 && watched->Y == 0) || (z == 3 && LSprite->X >= LorryStopX)) {
        surfaceOf(example)->Stop();
        if (!example.blackensWithLabel)
            control<StaticText>(example.secondNumber)->setTextColor(Qt::black);
        if (example.lineAtStop)
            control(example.lineAtStop)->show();
        readyContinue(example, true);
    }
}

// "Continue" reads "Wait" and is off while its surface runs.
void Revision2::readyContinue(const GainsExample& example, bool on)
{
    auto* button = control<QAbstractButton>(example.button);
    button->setEnabled(on);
    button->setText(on ? "Continue" : "Wait");
}

} // namespace tav
