#pragma once
// What differs between Revision2's two examples: their controls, pictures, places and
// count points. The steps and the frame rules are written once and read these.
#include "common/pictures.h"
#include <QPoint>
#include <array>
#include <vector>

namespace tav {
class Revision2;
class Sprite;
}

namespace tav::lessons {

// A place where the lorry, reaching this X, turns a block to its counted picture and
// shows a count (or the blank label between two counts).
struct CountPoint {
    int lorryX;
    int block;    // the block turned, 0 for none
    Pic counter;  // what the counter label shows from here on
};

struct GainsExample {
    const char* surface;
    const char* button;          // its "Continue"
    const char* secondNumber;    // "+2" or "–2" of the sum line, greyed by the hover
    const char* answerLabel;     // "=  ?" until the answer is written
    const char* answer;
    const char* lineAtStart;     // shown with the blocks, or nullptr
    const char* lineAtStop;      // shown when the rise ends, or nullptr
    // Example 1 turns its second number black as the number label goes (and on every
    // later frame); Example 2 does it when its surface stops.
    bool blackensWithLabel;

    Pic block, counted, numberLabel, lorry, lorryAlt, firstCount;
    std::array<Sprite*, 7> Revision2::*blocks;
    std::vector<QPoint> blockPlaces;  // blocks 1, 2, ...
    QPoint numberLabelAt;
    std::vector<int> rising;          // the blocks that rise
    int watched;                      // the rising block whose Y ends the rise
    std::vector<CountPoint> countPoints;
};

// Where the lorry and its counter label start, and where the lorry stops.
inline constexpr QPoint LorryStart{-26, 23};
inline constexpr QPoint CounterStart{-26, 30};
inline constexpr int LorryStopX = 180;
inline constexpr int CounterOffset = 9;  // the counter rides this far right of the lorry's X

const GainsExample& Example1();  // +4 + +2 on SpriteSurface1
const GainsExample& Example2();  // -3 - 2 on SpriteSurface2

} // namespace tav::lessons
