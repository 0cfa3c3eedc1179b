#pragma once
#include <QFont>
#include <QString>

class QPainter;

namespace tav {

// The look of a sum on screen: the base line in Helvetica 15 bold, the indices raised
// in Helvetica 12 bold. Sizes are pixels.
QFont SumFont();
QFont IndexFont();
// The report's sum font, in which the print offsets of the indices are measured.
QFont PrintMeasureFont();

// Baselines on a sum canvas (21 pixels high).
constexpr int SumBaseline = 16;
constexpr int IndexBaseline = 12;

// Draws a sum in black: the base line from x 0, each index at its screen offset.
void DrawSum(QPainter& painter, const QString& baseLine, const QString& pow1,
             const QString& pow2, int pow1Dist, int pow2Dist);
// Draws sum n of the run as stored; sum 0 (none yet) draws nothing.
void DrawSum(QPainter& painter, int n);

} // namespace tav
