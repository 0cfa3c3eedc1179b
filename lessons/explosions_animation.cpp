// The explosions of Examples 3 and 4. In each, one row of blocks rises into the other;
// when they meet, the standing blocks vanish and the rising blocks under them jump up
// and explode under a banner, until they leave at the top edge. The rest of the rising
// row reaches the top, and the frame after that shows the answer.
#include "explosions.h"
#include "explosions_examples.h"
#include "common/pictures.h"
#include "qtlayer/sprite_surface.h"
#include <array>

namespace tav {

using namespace lessons;

namespace {

// The picture after this one in the explosion cycle. Pictures are compared as objects,
// so a block without a picture takes the successor of the first missing picture.
const QPixmap* nextExplosionPicture(const QPixmap* current)
{
    using Accessor = const QPixmap* (*)();
    static constexpr std::array<Accessor, 14> cycle{
        NExplode, NExplode2, NExplode3, NExplode4, NExplode5, NExplode6, NExplode7,
        NExplode8, NExplode9, NExplode10, NExplode11, NExplode12, NExplode13, NExplode14};
    for (std::size_t i = 0; i + 1 < cycle.size(); ++i)
        if (current == cycle[i]())
            return cycle[i + 1]();
    return NExplode();
}

} // namespace

std::span<Sprite*> Revision3::blocks(const BlockRange& r)
{
    std::span<Sprite*> all = r.row == Row::Gain ? std::span<Sprite*>(PSprite) : std::span<Sprite*>(NSprite);
    return all.subspan(r.first, r.last - r.first + 1);
}

// A still picture only needs its first frame drawn. Stopping at any stage from 1 on
// (not only at 1) keeps a second click within that frame from leaving it running.
void Revision3::stillFrame(int k)
{
    if (z >= 1)
        spriteSurface(k)->Stop();
}

void Revision3::SpriteSurface1_NextFrame() { stillFrame(1); }
void Revision3::SpriteSurface3_NextFrame() { stillFrame(3); }

void Revision3::SpriteSurface2_NextFrame() { explosionFrame(Example3); }
void Revision3::SpriteSurface4_NextFrame() { explosionFrame(Example4); }

void Revision3::SpriteSurface2_Collision(Sprite*, Sprite*) { explosionMeeting(Example3); }
void Revision3::SpriteSurface4_Collision(Sprite*, Sprite*) { explosionMeeting(Example4); }

// Only the first meeting counts: the surface may report further overlapping pairs of the
// same frame, and a second lift would keep the exploding blocks from ever standing at y 0.
void Revision3::explosionMeeting(const ExplosionExample& e)
{
    if (z != 2)
        return;
    z = 3;
    for (Sprite* s : blocks(e.standing))
        s->Close();
    for (Sprite* s : blocks(e.exploding))
        s->Y -= 10;
    for (Sprite* s : blocks(e.exploding))
        s->Image = NExplode();
    BSprite = nullptr;  // this explosion's banner comes with its first frame
}

void Revision3::explosionFrame(const ExplosionExample& e)
{
    const std::span<Sprite*> rising = blocks(e.rising);
    const int top = rising.back()->Y;
    if (top > 0) {
        for (Sprite* s : rising)
            s->Y -= 1;
    } else if (top == 0) {
        z = 4;
        if (e.box)
            showControls({e.box});
        spriteSurface(e.surface)->Stop();
        control<StaticText>(e.answerLabel)->setText(QString::fromUtf8(e.answer));
        showControls({e.line});
        auto* button = control<QAbstractButton>(e.button);
        button->setEnabled(true);
        button->setText("Continue");
    }

    const std::span<Sprite*> exploding = blocks(e.exploding);
    if (z == 3) {
        if (!BSprite)
            BSprite = spriteSurface(e.surface)->NewSprite(e.banner(), 5, 32);
        for (Sprite* s : exploding)
            s->Image = nextExplosionPicture(s->Image);
    }
    if (exploding.front()->Y == 0)
        for (Sprite* s : exploding)
            s->Close();
}

} // namespace tav
