#pragma once
#include "match_window.h"
#include "common/report_layout.h"

namespace tav {

// The match report: a section per player, player 1's first and player 2's on a new page,
// each with his turns as rows and both players' results and the winner line at the end.

// The winner by right answers alone; equal counts are a draw.
QString WinnerLine(const Window2::Player& p1, const Window2::Player& p2);

ReportHeader MatchReportHeader(const Window2::Player& p);
// "Ann. RESULT: Sums done: 3; Sums correct: 2; Score: 20 (66.7/100 Marks)."
QString MatchResultLine(const Window2::Player& p);

// Prints the report through the print dialog. Returns false, having printed nothing,
// when the dialog is cancelled.
bool PrintMatchReport(const Window2::Player& p1, const Window2::Player& p2, const QString& winnerLine);

} // namespace tav
