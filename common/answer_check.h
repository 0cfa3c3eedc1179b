#pragma once
#include <QString>

namespace tav {

// The answer rule shared by the practice and match windows: what an answer field lets in,
// how a typed answer is read and compared, and how an expected answer is shown.

// A character that may stand in an answer field: a digit, "+", "-" or a blank.
bool IsAnswerCharacter(QChar c);

// The answer fields with a key filter. Every one lets through the digits, "+", "-",
// backspace (8) and the arrows left and right (28, 29); each adds its own few keys.
enum class AnswerField {
    Practice,      // the blank, delete (127) and Return (13), which presses "OK"
    Match,         // the blank and delete; Return does nothing, each player has his own "OK"
    LessonRow,     // Return and Tab (9), which moves on to the next control
    LessonColumn,  // the blank and Return
};
// Whether the field lets the key with that character code through (see key_codes.h);
// every other key is swallowed.
bool IsAnswerKey(int code, AnswerField field);

// The typed answer with every blank removed (Y1).
QString AnswerWithoutBlanks(const QString& typed);
// Y1 as compared (Y2): a leading "+" is dropped unless the next character is a sign.
QString AnswerAsCompared(const QString& withoutBlanks);
// Compares the answer as typed with the expected answer as stored, as text.
bool IsRightAnswer(const QString& typed, const QString& expected);

// The expected answer as the pupil is shown it: "-12" becomes "- 12".
QString AnswerDisplayForm(const QString& answer);

} // namespace tav
