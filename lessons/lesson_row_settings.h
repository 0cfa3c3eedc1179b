#pragma once
// The settings of each lesson's practice row: which controls it works on, its number
// ranges and its sum form.
#include "lesson_practice_row.h"

namespace tav::lessons {

// Revision: two columns, products on the left and quotients on the right.
const LessonRowSettings& RevisionProductColumn();
const LessonRowSettings& RevisionQuotientColumn();
// Revision2: two gains or two losses.
const LessonRowSettings& Revision2Row();
// Revision3: one gain and one loss.
const LessonRowSettings& Revision3Row();
// Revision4: a factor before a bracket of one or two terms.
const LessonRowSettings& Revision4Row();

} // namespace tav::lessons
