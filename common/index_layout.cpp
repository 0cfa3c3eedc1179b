#include "index_layout.h"
#include "number_text.h"
#include "sum_drawing.h"
#include "sums/module1.h"
#include <QFontMetricsF>
#include <QStringList>

namespace tav {

namespace {

// The leading number of a text as the framework's text-to-number and back would give
// it: "3 – 5" gives "3"; a text without a number gives "0".
QString LeadingNumberText(const QString& text)
{
    int i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    const int start = i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    while (i < text.size() && (text[i].isDigit() || text[i] == u'.'))
        ++i;
    bool ok = false;
    const double value = text.mid(start, i - start).toDouble(&ok);
    return DoubleText(ok ? value : 0);
}

struct IndexCut {
    QString shown;  // index text, "" when not shown
    QString rest;   // the piece after the caret without its index digits
    QString blanks; // what stands in the base line for the index
};

IndexCut CutIndex(const QString& afterCaret)
{
    IndexCut cut;
    cut.shown = LeadingNumberText(afterCaret);
    const auto cutLength = cut.shown.size();
    if (cut.shown == u"0" || cut.shown == u"1")
        cut.shown.clear();
    cut.blanks = QString(cut.shown.size() + 1, u' ');
    cut.rest = afterCaret.mid(cutLength);
    return cut;
}

int WidthIn(const QFont& font, const QString& text)
{
    return text.isEmpty() ? 0 : static_cast<int>(QFontMetricsF(font).horizontalAdvance(text));
}

} // namespace

IndexLayout LayoutIndices(const QString& text)
{
    IndexLayout out;
    const QStringList pieces = text.split(u'^');
    if (pieces.size() == 1) {
        out.baseLine = text;
        return out;
    }
    const IndexCut first = CutIndex(pieces[1]);
    out.pow1 = first.shown;
    out.leadIn1 = pieces[0];
    const QString upToSecond = pieces[0] + first.blanks + first.rest;
    if (pieces.size() == 2) {
        out.baseLine = upToSecond;
        return out;
    }
    // A third caret cannot come from the generators; what follows the second stays text.
    const IndexCut second = CutIndex(pieces.mid(2).join(u'^'));
    out.pow2 = second.shown;
    out.leadIn2 = upToSecond;
    out.baseLine = upToSecond + second.blanks + second.rest;
    return out;
}

IndexOffsets MeasureIndices(const QString& leadIn1, const QString& leadIn2)
{
    const QFont print = PrintMeasureFont();
    const QFont screen = SumFont();
    return {WidthIn(print, leadIn1), WidthIn(print, leadIn2), WidthIn(screen, leadIn1),
            WidthIn(screen, leadIn2)};
}

void LayoutIndices(int n)
{
    const IndexLayout layout = LayoutIndices(Module1.Q1[n]);
    Module1.Q1[n] = layout.baseLine;
    Module1.QPow1[n] = layout.pow1;
    Module1.QPow2[n] = layout.pow2;
    StoreIndexOffsets(n, MeasureIndices(layout.leadIn1, layout.leadIn2));
}

void StoreIndexOffsets(int n, const IndexOffsets& offsets)
{
    Module1.Qp1dp[n] = offsets.p1dp;
    Module1.Qp2dp[n] = offsets.p2dp;
    Module1.Qp1Dist[n] = offsets.p1Dist;
    Module1.Qp2Dist[n] = offsets.p2Dist;
}

} // namespace tav
