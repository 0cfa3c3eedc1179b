/*
 * Draws one sum on a screen canvas: the base text in the larger bold font, then up to two indices
 * in the smaller font on the higher baseline, each at a pixel offset measured beforehand. The
 * second overload looks up sum n's text, indices and screen offsets in shared state and passes
 * them to the first.
 */
#include "sum_drawing.h"
#include "qtlayer/fonts.h"
#include "sums/module1.h"
#include <QPainter>

namespace tav {

QFont SumFont() { return pixelFont(QStringLiteral("Helvetica"), 15, true); }
QFont IndexFont() { return pixelFont(QStringLiteral("Helvetica"), 12, true); }
QFont PrintMeasureFont() { return pixelFont(QStringLiteral("Times"), 10); }

void DrawSum(QPainter& painter, const QString& baseLine, const QString& pow1,
             const QString& pow2, int pow1Dist, int pow2Dist)
{
    // save and restore keep the pen and font changes from leaking into the caller's painter.
    painter.save();
    painter.setPen(QColor(0, 0, 0));
    painter.setFont(SumFont());
    painter.drawText(QPointF(0, SumBaseline), baseLine);
    painter.setFont(IndexFont());
    // An empty index is skipped, which is how a hidden index (0 or 1) ends up undrawn.
    if (!pow1.isEmpty())
        painter.drawText(QPointF(pow1Dist, IndexBaseline), pow1);
    if (!pow2.isEmpty())
        painter.drawText(QPointF(pow2Dist, IndexBaseline), pow2);
    painter.restore();
}

void DrawSum(QPainter& painter, int n)
{
    // n outside 1 to Last draws nothing, so sum 0, meaning no sum yet, leaves the canvas
    // untouched.
    if (n <= 0 || n > PerSumArray<QString>::Last)
        return;
    DrawSum(painter, Module1.Q1[n], Module1.QPow1[n], Module1.QPow2[n], Module1.Qp1Dist[n],
            Module1.Qp2Dist[n]);
}

} // namespace tav
