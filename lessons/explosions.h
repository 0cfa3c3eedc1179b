#pragma once
#include "lessons/lesson_window.h"
#include "lessons/lesson_practice_row.h"
#include <QString>
#include <array>
#include <memory>
#include <span>

class QPixmap;

namespace tav {

class Sprite;
class SpriteSurface;

namespace lessons {
class StepTable;
struct BlockRange;
struct ExplosionExample;
}

// The third lesson: addition and subtraction of integers as gains and losses that meet
// and cancel out. Example 3 (+4 – 6) and Example 4 (–2 + 5) each show their blocks as a
// still picture, then as an animation in which the meeting blocks explode; a summary of
// the rule and a practice row follow.
class Revision3 : public LessonWindow {
    Q_OBJECT
public:
    Revision3();
    ~Revision3() override;

    // "Continue" of each example: one step a click, found from what is on screen.
    void PushButton1_Action();
    void PushButton2_Action();

    // The sprite surfaces, each with the white backdrop: 1 and 3 hold the still pictures,
    // 2 and 4 the explosions.
    void SpriteSurface1_NextFrame();
    void SpriteSurface2_NextFrame();
    void SpriteSurface2_Collision(Sprite* a, Sprite* b);
    void SpriteSurface3_NextFrame();
    void SpriteSurface4_NextFrame();
    void SpriteSurface4_Collision(Sprite* a, Sprite* b);

    // Read access for tests and the benchmark.
    int stage() const { return z; }
    Sprite* gainBlock(int i) const { return PSprite.at(i); }
    Sprite* lossBlock(int i) const { return NSprite.at(i); }
    Sprite* banner() const { return BSprite; }
    SpriteSurface* spriteSurface(int k) const;  // SpriteSurface1 to SpriteSurface4
    const lessons::LessonPracticeRow& practiceRow() const { return *row_; }

protected:
    void buildControls() override;

private:
    std::span<Sprite*> blocks(const lessons::BlockRange& r);
    void placeBlocks(SpriteSurface* s, const lessons::BlockRange& r, int y);
    void stillPicture(const lessons::ExplosionExample& e);
    void runningPicture(const lessons::ExplosionExample& e);
    void stillFrame(int k);
    void explosionFrame(const lessons::ExplosionExample& e);
    void explosionMeeting(const lessons::ExplosionExample& e);
    void buildControlTable();
    void attachHandlers();
    void fillStepTables();

    // The lesson's state, as its handlers keep it.
    int z = 0;                          // stage of the example on screen, 0 to 4
    std::array<Sprite*, 6> PSprite{};   // gain blocks from index 1
    std::array<Sprite*, 7> NSprite{};   // loss blocks from index 1
    Sprite* BSprite = nullptr;          // the banner of the explosion on screen
    std::unique_ptr<lessons::LessonPracticeRow> row_;  // the practice counters and sums
    std::array<SpriteSurface*, 4> surfaces_{};         // SpriteSurface1 to SpriteSurface4
    std::unique_ptr<lessons::StepTable> example3Steps_;
    std::unique_ptr<lessons::StepTable> example4Steps_;
};

} // namespace tav
