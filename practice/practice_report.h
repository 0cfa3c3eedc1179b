#pragma once
#include "common/report_layout.h"
#include <QString>

namespace tav {

// What the practice report takes from the practice window's set-up controls.
struct PracticeReportForm {
    QString topic;      // "Integers" or "Whole Numbers"
    QString name;
    QString className;  // "" when the class field is empty
    QString date;
};

// Total time as hours:minutes:seconds without leading zeros, and a trailing ". ":
// 125 seconds give "0:2:5. ".
QString TotalTimeText(double totalSec);

// The average time per sum into Module1.AveSec and AveMin (one decimal; whole minutes
// apart). A run without sums averages 0 rather than dividing by zero.
void ComputeAverageTime();

ReportHeader PracticeReportHeader(const PracticeReportForm& form);
// The result line, the time line and, after help used successfully, the help note.
QList<ClosingLine> PracticeResultLines();

// Prints the practice report through the print dialog. Returns false, having printed
// nothing, when the dialog is cancelled.
bool PrintPracticeReport(const PracticeReportForm& form);

} // namespace tav
