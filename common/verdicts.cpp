/*
 * Chooses and words the verdict after an answer: VerdictNumber turns a draw in [0, 1) into a
 * number from 1 to 6, and VerdictText returns the praise or the correction for that number, with
 * the correction carrying the expected answer.
 */
#include "verdicts.h"

namespace tav {

int VerdictNumber(double draw)
{
    // The conversion truncates, so a draw in [0, 1) gives 1 to 6. Example: 0.5 × 6 + 1 = 4.0 gives
    // 4, and 0.99999 gives 6.99994, which is 6.
    return static_cast<int>(draw * 6 + 1);
}

QString PraiseTexts(int R)
{
    switch (R) {
    case 1: return QStringLiteral("Congratulations! That's it!");
    case 2: return QStringLiteral("Good! You've got it right!");
    case 3: return QStringLiteral("Yes! That's the correct answer.");
    case 4: return QStringLiteral("You're right!");
    case 5: return QStringLiteral("You're absolutely right!");
    default: return QStringLiteral("Your answer is correct!");
    }
}

QString CorrectionTexts(int R, const QString& answerShown)
{
    switch (R) {
    case 1: return QStringLiteral("Uh-oh. That's wrong. Answer: ") + answerShown;
    case 2: return QStringLiteral("Sorry, wrong answer. Answer: ") + answerShown;
    // Texts 3, 4 and 6 put a full stop after the answer; texts 1, 2 and 5 end on the answer
    // itself.
    case 3: return QStringLiteral("Wrong. The correct answer is ") + answerShown + u'.';
    case 4: return QStringLiteral("Oh no! The answer is ") + answerShown + u'.';
    case 5: return QStringLiteral("You're wrong.  Answer: ") + answerShown;
    default: return QStringLiteral("Check carefully!  It is ") + answerShown + u'.';
    }
}

QString VerdictText(bool right, int R, const QString& answerShown)
{
    return right ? PraiseTexts(R) : CorrectionTexts(R, answerShown);
}

} // namespace tav
