#pragma once
#include "lessons/lesson_window.h"
#include <array>
#include <memory>
#include <vector>

namespace tav {

class Sprite;
class SpriteSurface;

namespace lessons {
class LessonPracticeRow;
class StepTable;
struct GainsExample;
struct Step;
}

// The second lesson: addition and subtraction of integers told as gains and losses.
// Example 1 (+4 + +2) and Example 2 (-3 - 2) each step through with a "Continue" button:
// a second group of blocks rises into the row, a lorry drives along the blocks and
// counts them, then the answer and the explanation appear line by line. The last step
// of Example 2 opens the practice row. "Back" leads to "Revision", "Next" to "Revision3".
class Revision2 : public LessonWindow {
    Q_OBJECT
public:
    Revision2();
    ~Revision2() override;

    // The animation stage, one value for both examples:
    // 0 example not started, 1 blocks placed and rising, 2 lorry driving, 3 lorry counting.
    int z = 0;
    // The sprites of the example on screen; the block arrays use indexes 1 to 6.
    std::array<Sprite*, 7> PSprite{};  // Example 1's gain blocks
    std::array<Sprite*, 7> NSprite{};  // Example 2's loss blocks
    Sprite* LSprite = nullptr;         // the lorry
    Sprite* CSprite = nullptr;         // the counter label riding on the lorry
    Sprite* NoSprite = nullptr;        // the number label over the rising blocks

    lessons::LessonPracticeRow& practiceRow() const { return *row_; }

    // "Continue" of each example: one step a click.
    void PushButton1_Action();
    void PushButton2_Action();
    // The pointer enters a "Continue": greys the example's second number before it starts.
    void PushButton1_MouseEnter();
    void PushButton2_MouseEnter();

    void SpriteSurface1_NextFrame();
    void SpriteSurface2_NextFrame();
    void SpriteSurface1_Collision();
    void SpriteSurface2_Collision();

protected:
    void buildControls() override;

private:
    // The steps both examples begin with: the blocks, the lorry, the answer.
    std::vector<lessons::Step> animatedSteps(const lessons::GainsExample& example);
    void fillStepTables();
    void startBlocks(const lessons::GainsExample& example);
    void startLorry(const lessons::GainsExample& example);
    void nextFrame(const lessons::GainsExample& example);
    void readyContinue(const lessons::GainsExample& example, bool on);
    void hoverContinue(const lessons::GainsExample& example);
    void wireSurface(const lessons::GainsExample& example, void (Revision2::*frame)(),
                     void (Revision2::*collision)());
    SpriteSurface* surfaceOf(const lessons::GainsExample& example) const;

    std::unique_ptr<lessons::LessonPracticeRow> row_;
    std::unique_ptr<lessons::StepTable> example1Steps_;
    std::unique_ptr<lessons::StepTable> example2Steps_;
};

} // namespace tav
