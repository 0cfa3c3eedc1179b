#pragma once
#include <QString>

namespace tav {

// Indices (powers) of a sum text: "^" and its digit are cut out of the base line, which
// keeps blanks in their place; the index texts are drawn apart, raised, where the text
// in front of them ends.

struct IndexLayout {
    QString baseLine;  // the text without carets and index digits
    QString pow1;      // first index, "" when none or when it is 0 or 1 (not shown)
    QString pow2;      // second index, same rule
    QString leadIn1;   // base-line text in front of the first index ("" when none)
    QString leadIn2;   // base-line text in front of the second index ("" when none)
};

// Lays out a display text (en dashes in place, carets still in it).
IndexLayout LayoutIndices(const QString& text);

// Widths of the lead-ins: in Times 10 for print, in the screen's sum font for the canvas.
struct IndexOffsets {
    int p1dp = 0;    // print offset of the first index
    int p2dp = 0;
    int p1Dist = 0;  // screen offset of the first index
    int p2Dist = 0;
};
IndexOffsets MeasureIndices(const QString& leadIn1, const QString& leadIn2);

// Lays out the integer sum n of the run in place (Q1, QPow1, QPow2) and stores its offsets.
void LayoutIndices(int n);
// Stores the offsets of sum n without layout (whole-number sums: no indices, all 0).
void StoreIndexOffsets(int n, const IndexOffsets& offsets);

} // namespace tav
