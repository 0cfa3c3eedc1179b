/*
 * Supplies one settings record for each lesson practice row: the names of the controls the row
 * drives, the band ranges and sum form it draws from, and the labels shown when a sum is posed and
 * hidden at the end. Each accessor builds its record on the first call and returns a reference to
 * that same object on every later call. Revision has two rows, one per column, each with its own
 * controls. Revision2, Revision3 and Revision4 have one row each, and each of those has its own
 * bands and form.
 */
#include "lesson_row_settings.h"

namespace tav::lessons {

const LessonRowSettings& RevisionProductColumn()
{
    // Built on the first call and kept for the life of the program. C++ runs this initialisation
    // once, even when the first calls come at the same time, so every caller shares one object.
    static const LessonRowSettings s{
        .kind = RowKind::Column,
        .controls = {.number = "StaticText22", .sum = "StaticText16", .answer = "EditField1",
                     .check = "PushButton4", .poser = "PushButton1", .feedback = "StaticText20",
                     .count = "StaticText30", .countWord = "StaticText32"},
        .bands = SignsBands(),
        .form = SignedProduct,
        .shownOnPosing = {"StaticText18", "EditField1"},
        .hiddenAtEnd = {"StaticText18"},
    };
    return s;
}

const LessonRowSettings& RevisionQuotientColumn()
{
    // Takes the same SignsBands as the product column, so both columns pick numbers from one set
    // of ranges and differ only in their controls and form.
    static const LessonRowSettings s{
        .kind = RowKind::Column,
        .controls = {.number = "StaticText23", .sum = "StaticText17", .answer = "EditField2",
                     .check = "PushButton5", .poser = "PushButton3", .feedback = "StaticText21",
                     .count = "StaticText31", .countWord = "StaticText33"},
        .bands = SignsBands(),
        .form = SignedQuotient,
        .shownOnPosing = {"StaticText19", "EditField2"},
        .hiddenAtEnd = {"StaticText19"},
    };
    return s;
}

const LessonRowSettings& Revision2Row()
{
    static const LessonRowSettings s{
        .kind = RowKind::HiddenPoser,
        .controls = {.number = "StaticText63", .sum = "StaticText58", .answer = "EditField1",
                     .check = "PushButton4", .poser = "PushButton3", .feedback = "StaticText61",
                     .count = "StaticText76", .countWord = "StaticText77"},
        .bands = GainsAndLossesBands(),
        .form = GainsAndLosses,
        .shownOnPosing = {"StaticText59"},
        .hiddenAtEnd = {"StaticText59", "StaticText60", "StaticText63", "PushButton4"},
    };
    return s;
}

const LessonRowSettings& Revision3Row()
{
    static const LessonRowSettings s{
        .kind = RowKind::HiddenPoser,
        .controls = {.number = "StaticText115", .sum = "StaticText109", .answer = "EditField1",
                     .check = "PushButton4", .poser = "PushButton3", .feedback = "StaticText112",
                     .count = "StaticText116", .countWord = "StaticText117"},
        .bands = GainAndLossBands(),
        .form = GainAndLoss,
        .shownOnPosing = {"StaticText112"},
        .hiddenAtEnd = {"StaticText110", "PushButton4", "StaticText111", "StaticText115"},
    };
    return s;
}

const LessonRowSettings& Revision4Row()
{
    static const LessonRowSettings s{
        .kind = RowKind::HiddenPoser,
        .controls = {.number = "StaticText23", .sum = "StaticText20", .answer = "EditField1",
                     .check = "PushButton4", .poser = "PushButton3", .feedback = "StaticText24",
                     .count = "StaticText116", .countWord = "StaticText117"},
        .bands = BracketBands(),
        .form = BracketSum,
        .shownOnPosing = {"StaticText24"},
        .hiddenAtEnd = {"StaticText23", "PushButton4", "StaticText21", "StaticText22"},
    };
    return s;
}

} // namespace tav::lessons
