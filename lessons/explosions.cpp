/*
 * Sets up the third lesson's window: builds its control table and navigation row, looks up the
 * four sprite surfaces by name, connects the two Continue buttons and the surfaces' callbacks,
 * fills the two step tables and makes the practice row. The surfaces must be stored before
 * attachHandlers runs, because it reaches them through spriteSurface.
 */
#include "explosions.h"
#include "common/pictures.h"
#include "lessons/lesson_row_settings.h"
#include "lessons/lesson_steps.h"
#include "qtlayer/controls.h"
#include "qtlayer/sprite_surface.h"

namespace tav {

Revision3::Revision3() : LessonWindow(QColor(0xDB, 0xFF, 0xFD)) {}

Revision3::~Revision3() = default;

void Revision3::buildControls()
{
    buildControlTable();
    addNavigationButtons("Revision2", "Revision4");
    for (int k = 1; k <= 4; ++k)
        surfaces_[std::size_t(k - 1)] = requireControl<SpriteSurface>(QStringLiteral("SpriteSurface%1").arg(k));
    attachHandlers();
    fillStepTables();
    row_ = std::make_unique<lessons::LessonPracticeRow>(this, lessons::Revision3Row());
}

void Revision3::attachHandlers()
{
    connect(control<QAbstractButton>("PushButton1"), &QAbstractButton::clicked, this, &Revision3::PushButton1_Action);
    connect(control<QAbstractButton>("PushButton2"), &QAbstractButton::clicked, this, &Revision3::PushButton2_Action);

    // Every surface shows the white backdrop; 1 and 3 hold still pictures, 2 and 4 explode.
    for (int k = 1; k <= 4; ++k)
        spriteSurface(k)->open = [this, k] { spriteSurface(k)->Backdrop = white(); };
    spriteSurface(1)->nextFrame = [this] { SpriteSurface1_NextFrame(); };
    spriteSurface(2)->nextFrame = [this] { SpriteSurface2_NextFrame(); };
    // Only the explosion surfaces 2 and 4 get collision callbacks; surfaces 1 and 3 have none.
    spriteSurface(2)->collision = [this](Sprite* a, Sprite* b) { SpriteSurface2_Collision(a, b); };
    spriteSurface(3)->nextFrame = [this] { SpriteSurface3_NextFrame(); };
    spriteSurface(4)->nextFrame = [this] { SpriteSurface4_NextFrame(); };
    spriteSurface(4)->collision = [this](Sprite* a, Sprite* b) { SpriteSurface4_Collision(a, b); };
}

// Surfaces are numbered from 1, so k = 1 reads surfaces_[0]; at() throws std::out_of_range for any
// k outside 1 to 4.
SpriteSurface* Revision3::spriteSurface(int k) const { return surfaces_.at(std::size_t(k - 1)); }

} // namespace tav
