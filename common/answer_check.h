#pragma once
#include <QString>

namespace tav {

// The answer rule shared by the practice and match windows: what an answer field lets in,
// how a typed answer is read and compared, and how an expected answer is shown.

// A character that may stand in an answer field: a digit, "+", "-" or a blank.
bool IsAnswerCharacter(QChar c);
// The key codes an answer field lets through: the answer characters, backspace (8),
// the arrows left and right (28, 29), delete (127) and, where asked, Return (13).
bool IsAnswerKey(int code, bool withReturn);

// The typed answer with every blank removed (Y1).
QString AnswerWithoutBlanks(const QString& typed);
// Y1 as compared (Y2): a leading "+" is dropped unless the next character is a sign.
QString AnswerAsCompared(const QString& withoutBlanks);
// Compares the answer as typed with the expected answer as stored, as text.
bool IsRightAnswer(const QString& typed, const QString& expected);

// The expected answer as the pupil is shown it: "-12" becomes "- 12".
QString AnswerDisplayForm(const QString& answer);

} // namespace tav
