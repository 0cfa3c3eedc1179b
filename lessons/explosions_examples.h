#pragma once
// What differs between the explosion lesson's two examples: which blocks stand and which
// rise, their surfaces, groups and banner, and the controls their finish writes. The
// steps, the two pictures and the frame rules are written once and read these.
#include "common/pictures.h"

namespace tav::lessons {

enum class Row { Gain, Loss };

struct BlockRange {
    Row row;
    int first, last;  // indexes into the window's sprite array, both included
};

struct BlockGroup {
    BlockRange blocks;
    int group;
};

struct ExplosionExample {
    const char* button;    // its "Continue"
    int stillSurface;      // the still picture: `standing` at y 0 over `rising` at y 26
    int surface;           // the explosion: `rising` starts at y 44 and rises into `standing`
    BlockRange standing;   // the first number; the meeting removes these blocks
    BlockRange rising;     // the second number; its last block decides when the row is at the top
    BlockRange exploding;  // the rising blocks that meet; the first decides when they leave at the top
    BlockGroup groups[2];  // set in this order on the explosion's blocks
    const QPixmap* (*banner)();
    const char* answerLabel;
    const char* answer;
    const char* line;
    const char* box;       // shown at the finish; none for Example 3
};

// +4 – 6: four gains over six losses; the losses rise.
inline const ExplosionExample Example3{
    .button = "PushButton1", .stillSurface = 1, .surface = 2,
    .standing = {Row::Gain, 1, 4}, .rising = {Row::Loss, 1, 6}, .exploding = {Row::Loss, 1, 4},
    .groups = {{{Row::Loss, 1, 6}, -1}, {{Row::Gain, 1, 4}, 1}},
    .banner = Banner3, .answerLabel = "StaticText44", .answer = "–2", .line = "Line2", .box = nullptr};

// –2 + 5: two losses over five gains; the gains rise. Only the meeting blocks collide: the
// three gains left over keep no group.
inline const ExplosionExample Example4{
    .button = "PushButton2", .stillSurface = 3, .surface = 4,
    .standing = {Row::Loss, 1, 2}, .rising = {Row::Gain, 1, 5}, .exploding = {Row::Gain, 1, 2},
    .groups = {{{Row::Loss, 1, 2}, -1}, {{Row::Gain, 1, 2}, -1}},
    .banner = Banner4, .answerLabel = "StaticText80", .answer = "+3", .line = "Line4", .box = "Rectangle2"};

} // namespace tav::lessons
