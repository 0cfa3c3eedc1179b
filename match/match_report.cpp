/*
 * Builds the text of the match report and prints it. WinnerLine compares right answers only.
 * MatchReportHeader and MatchResultLine format one player's header and result line.
 * PrintMatchReport then lays out one section per player on the device that OpenReportPrinter
 * returns.
 */
#include "match_report.h"
#include "common/number_text.h"
#include "sums/module1.h"
#include <QPagedPaintDevice>

namespace tav {

QString WinnerLine(const Window2::Player& p1, const Window2::Player& p2)
{
    if (p1.Score < p2.Score)
        return "Winner: " + p2.Name;
    if (p2.Score < p1.Score)
        return "Winner: " + p1.Name;
    return "Winner: Draw (No Winner)";
}

// The class is added only to the first-page line, and only when it is non-empty; later pages get
// the plain line with the sum type and date from the shared state.
ReportHeader MatchReportHeader(const Window2::Player& p)
{
    const QString withoutClass = "Tavrenix   Type: " + Module1.L + "    Date: " + Module1.DateS;
    const QString firstPage = p.Class.isEmpty() ? withoutClass : withoutClass + "   Class: " + p.Class;
    return {"Name: " + p.Name, firstPage, withoutClass};
}

QString MatchResultLine(const Window2::Player& p)
{
    return p.Name + ". RESULT: Sums done: " + QString::number(p.Sn) + "; Sums correct: "
        + QString::number(p.Score) + "; Score: " + QString::number(p.SBoard) + " ("
        + DoubleText(p.Score1) + "/100 Marks).";
}

bool PrintMatchReport(const Window2::Player& p1, const Window2::Player& p2, const QString& winnerLine)
{
    SharedState& st = Module1;
    const std::unique_ptr<QPagedPaintDevice> printer = OpenReportPrinter();
    if (!printer)
        return false;

    // A null printer means the dialog was cancelled, so nothing is laid out and the caller sees
    // false.
    ReportLayout page(*printer);
    // Both sections share the columns, measured over every sum of the run.
    const ReportColumns columns = MeasureReportColumns(st.N);
    // Each row pairs a section's owner with the other player, so the owner's result comes first in
    // his closing block; the section owned by p2 starts on a new page.
    const Window2::Player* sections[][2] = {{&p1, &p2}, {&p2, &p1}};
    for (const auto& [own, other] : sections) {
        if (own == &p2)
            page.newPage();
        page.beginSection(MatchReportHeader(*own), columns);
        for (int turn = 1; turn <= own->Sn; ++turn)
            page.row(turn, own->PN[turn]);
        page.closingBlock({{MatchResultLine(*own)}, {MatchResultLine(*other)}, {winnerLine}});
    }
    return true;
}

} // namespace tav
