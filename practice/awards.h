#pragma once
#include "sums/module1.h"

namespace tav {

// Awards for every so many right answers and bombs for every so many wrong ones. Each
// count runs from the last picture of its kind; answers of the other kind do not break it.

enum class WellPicture { None, Star, Medal, Cup, Bomb };

// What one answer puts into the six award wells: picture None leaves them as they are.
struct WellChange {
    int well = 0;  // 1 to 6
    WellPicture picture = WellPicture::None;
};

// Answers needed for the next award (or bomb) when held pictures of that kind are held:
// the base spacing for the first two, 8 more for the third to fifth, 15 more after that.
int AwardSpacing(int baseSpacing, int held);

// Counts a right (or wrong) answer in Score2, NQ1, NAwards, NBombs (or Wrong, NQ2, ...)
// of the state, with the base spacing NQ, and says which well changes.
WellChange CountRightAnswer(SharedState& state);
WellChange CountWrongAnswer(SharedState& state);

} // namespace tav
