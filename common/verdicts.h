#pragma once
#include <QString>

namespace tav {

// The verdict shown after an answer is marked, shared by the practice and match windows.
// R picks one of six texts; any R other than 1 to 5 takes the sixth.

// The number of the verdict text for a draw in [0, 1): the whole part of draw x 6 + 1.
int VerdictNumber(double draw);

QString PraiseTexts(int R);
// The correction text R with the expected answer (in its display form) put in.
QString CorrectionTexts(int R, const QString& answerShown);

// Praise for a right answer, else the correction with the answer.
QString VerdictText(bool right, int R, const QString& answerShown);

} // namespace tav
