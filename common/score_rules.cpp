/*
 * Small scoring and labelling rules: the percentage of the marks possible, the colour that figure
 * is shown in, and the name of each type of sums with an Easy or Average suffix.
 */
#include "score_rules.h"
#include <cmath>

namespace tav {

double RunningPercentage(int marks, int sums)
{
    if (sums <= 0)
        return 0;
    // Each sum is worth 10 marks. Example: 47 marks over 6 sums gives 47 / 60 = 0.78333; times
    // 1000 is 783.33, which rounds to 783, and divided by 10 that is 78.3.
    return std::round(double(marks) / (double(sums) * 10) * 1000) / 10;
}

QColor ScoreColour(double percentage)
{
    // Exactly 50 counts as blue.
    return percentage >= 50 ? QColor(0, 0, 255) : QColor(255, 0, 0);
}

QString TypeName(int level)
{
    switch (level) {
    case 1: return QStringLiteral("Addition and Subtraction");
    case 2: return QStringLiteral("Multiplication and Division");
    case 3: return QStringLiteral("Miscellaneous");
    default: return {};
    }
}

QString TypeLabel(int level, bool easy)
{
    return TypeName(level) + (easy ? QStringLiteral(" (Easy)") : QStringLiteral(" (Average)"));
}

} // namespace tav
