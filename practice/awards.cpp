#include "awards.h"
#include <algorithm>

namespace tav {

int AwardSpacing(int baseSpacing, int held)
{
    if (held < 2)
        return baseSpacing;
    if (held < 5)
        return baseSpacing + 8;
    return baseSpacing + 15;
}

namespace {
constexpr int WellCount = 6;

// Counts one answer towards the next picture of its kind. When the count reaches a whole
// multiple of the spacing, it starts again and one more picture is held (at most six).
bool ReachedNext(int& count, int& spacing, int& held, int baseSpacing)
{
    spacing = AwardSpacing(baseSpacing, held);
    count += 1;
    if (spacing <= 0 || count % spacing != 0)
        return false;
    count = 0;
    held = std::min(held + 1, WellCount);
    return true;
}

WellPicture AwardPicture(int award)
{
    if (award <= 2)
        return WellPicture::Star;
    if (award <= 5)
        return WellPicture::Medal;
    return WellPicture::Cup;
}
} // namespace

WellChange CountRightAnswer(SharedState& st)
{
    if (!ReachedNext(st.Score2, st.NQ1, st.NAwards, st.NQ))
        return {};
    if (st.NBombs != 0)
        st.NBombs -= 1;  // an award takes back a bomb; its picture stays
    return {st.NAwards, AwardPicture(st.NAwards)};
}

WellChange CountWrongAnswer(SharedState& st)
{
    if (!ReachedNext(st.Wrong, st.NQ2, st.NBombs, st.NQ))
        return {};
    if (st.NAwards != 0) {
        const int well = st.NAwards;  // the bomb replaces the newest award
        st.NAwards -= 1;
        return {well, WellPicture::Bomb};
    }
    return {st.NBombs, WellPicture::Bomb};
}

} // namespace tav
