/*
 * Builds and prints the practice report from the shared state in Module1. The average time is
 * worked out first. Then the header, one row for each recorded sum and the closing result lines
 * are laid out on the printer that the print dialog returns.
 */
#include "practice_report.h"
#include "common/number_text.h"
#include "sums/module1.h"
#include <QPagedPaintDevice>
#include <cmath>

namespace tav {

QString TotalTimeText(double totalSec)
{
    // For 3725.4 seconds: hours = 1, rest = int(125.4) = 125, minutes = 2, seconds = 5, giving
    // "1:2:5. ".
    const int hours = static_cast<int>(totalSec / 60 / 60);
    const int rest = static_cast<int>(totalSec - hours * 3600);
    const int minutes = rest / 60;
    const int seconds = rest - minutes * 60;
    return QStringLiteral("%1:%2:%3. ").arg(hours).arg(minutes).arg(seconds);
}

void ComputeAverageTime()
{
    SharedState& st = Module1;
    // For 100 s over 3 sums: 33.33 * 10 = 333.3 rounds to 333, giving 33.3. AveMin is then 0 and
    // AveSec is 33.3. For 130 s over 1 sum, AveMin is 2 and AveSec is 10.
    const double average = st.N == 0 ? 0.0 : std::round(st.TotalSec / st.N * 10) / 10;
    st.AveMin = static_cast<int>(average / 60);
    st.AveSec = average - st.AveMin * 60;
}

ReportHeader PracticeReportHeader(const PracticeReportForm& form)
{
    const QString withoutClass = form.topic + "   Type: " + Module1.L + "    Date: " + form.date;
    const QString firstPage = form.className.isEmpty()
        ? withoutClass
        : form.topic + "  Type: " + Module1.L + "    Date: " + form.date + "   Class: " + form.className;
    return {"Name: " + form.name, firstPage, withoutClass};
}

QList<ClosingLine> PracticeResultLines()
{
    const SharedState& st = Module1;
    const QString minutes = st.AveMin != 0 ? QString::number(st.AveMin) + " min. " : QString();
    QList<ClosingLine> lines{
        {"RESULT: Sums done: " + QString::number(st.N) + "; Sums correct: " + QString::number(st.Score)
         + "; Score: " + DoubleText(st.score1) + "/100 Marks."},
        {"Total time: " + TotalTimeText(st.TotalSec) + "Average time per sum: " + minutes
         + DoubleText(st.AveSec) + " s."},
    };
    if (st.HelpMarks > 0)
        lines.append({"('H' at the end of a row indicates that Help was used successfully.)", true});
    return lines;
}

bool PrintPracticeReport(const PracticeReportForm& form)
{
    SharedState& st = Module1;
    ComputeAverageTime();
    const std::unique_ptr<QPagedPaintDevice> printer = OpenReportPrinter();
    if (!printer)
        return false;

    ReportLayout page(*printer);
    page.beginSection(PracticeReportHeader(form), MeasureReportColumns(st.N));
    // QN[N] gives the number of rows. Row r prints the entry QN[r] with its row number, counting
    // from 1.
    const int lastRow = st.QN[st.N];
    for (int row = 1; row <= lastRow; ++row)
        page.row(st.QN[row], row);
    page.closingBlock(PracticeResultLines());
    return true;
}

} // namespace tav
