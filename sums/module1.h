#pragma once
#include "per_sum_array.h"
#include <QString>

namespace tav {

// The run-wide record shared by the windows and the sum generators. One start of the
// program is one run: nothing here is ever reset, nothing is saved.
struct SharedState {
    // Sum counter and set-up
    int N = 0;          // number of the newest sum; 0 before the first
    int MaxNo = 0;      // limit of N (200 once sums are made)
    int Level = 0;      // type of sums: 1 add/subtract, 2 multiply/divide, 3 miscellaneous
    int NQ = 0;         // base spacing of awards and bombs for the type
    QString Name;       // the pupil's name
    QString DateS;      // the date field's text
    QString da;         // today's date as short text, taken when the date field opens
    QString L;          // caption of the type of sums, e.g. "Miscellaneous (Easy)"

    // Per-sum entries, indexed by sum number
    PerSumArray<QString> Q;         // raw integer question text
    PerSumArray<QString> Q1;        // display text
    PerSumArray<QString> QPow1;     // first index text
    PerSumArray<QString> QPow2;     // second index text
    PerSumArray<int> Qp1Dist;       // screen offset of the first index
    PerSumArray<int> Qp2Dist;
    PerSumArray<int> Qp1dp;         // print offset of the first index
    PerSumArray<int> Qp2dp;
    PerSumArray<int> QN;            // the sum's own number
    PerSumArray<QString> Ans1;      // expected answer text
    PerSumArray<QString> YA;        // typed answer, spaces removed
    PerSumArray<QString> RorW;      // "correct." or "wrong."
    PerSumArray<QString> Tick;      // tick or cross mark
    PerSumArray<QString> Indicator; // "H" when right after help

    // Newest sum
    int A = 0;      // integer answer of the newest sum
    int w = 0;      // kind-of-sum code: picks the worked-example page
    int Flag = 0;   // repeat flag of the sum makers

    // Answers, marks and score
    QString Y1, Y2;
    int R = 0;
    QString RW;
    int Score = 0;
    int HelpUse = 0;
    int HelpMarks = 0;
    int SBoard = 0;
    double score1 = 0.0;  // running percentage, one decimal

    // Awards and bombs
    int Score2 = 0, Wrong = 0, NQ1 = 0, NQ2 = 0, NAwards = 0, NBombs = 0;

    // Tick and cross marks and the font the reports print them in
    QString Tik, Cros, Fon;

    // Clock and times
    int s = 0, s1 = 0;
    double TotalSec = 0.0;

    // Report scratch
    double AveSec = 0.0;
    int AveMin = 0;

    // Flags
    int flag2 = 0;      // 1 once a report has been printed
    int switch_ = 0;    // close permission of the main windows ("switch" is a C++ keyword)
    int Que = 0;        // match player who asked for the newest sum
};

// The one shared record of this run.
extern SharedState Module1;

// Puts the record back to its start values; for tests, which run many sessions in one process.
void resetSharedState();

} // namespace tav
