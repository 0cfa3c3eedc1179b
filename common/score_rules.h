#pragma once
#include <QColor>
#include <QString>

namespace tav {

// Percentage of the marks possible over a number of sums, to one decimal:
// round(marks / (sums x 10) x 1000) / 10. No sums give 0.
double RunningPercentage(int marks, int sums);

// A scoreboard figure is blue from 50 per cent up, red below.
QColor ScoreColour(double percentage);

// "Addition and Subtraction", "Multiplication and Division" or "Miscellaneous" for
// the type of sums 1, 2 or 3; empty for any other.
QString TypeName(int level);
// The type label of a run, e.g. "Miscellaneous (Easy)".
QString TypeLabel(int level, bool easy);

} // namespace tav
