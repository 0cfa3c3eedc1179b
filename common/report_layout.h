#pragma once
#include <QList>
#include <QPageLayout>
#include <QPainter>
#include <QString>
#include <memory>

class QPagedPaintDevice;

namespace tav {

// The printed page of the reports: a header per section, one row per sum with its indices
// raised, a tick or cross in red and "H" for help, page breaks with a continuation header,
// and a closing block with the marks legend. Units are points from the top-left corner of
// the paper (1 pt = 1 px in the fonts); y is always a baseline.

// The two header lines of a section: the name line, and the second line as it reads on
// the section's first page and on its continuation pages.
struct ReportHeader {
    QString nameLine;
    QString firstPageLine;
    QString continuationLine;
};

// A line of the closing block: Times 12 bold, or the small italic note.
struct ClosingLine {
    QString text;
    bool note = false;
};

// Where the expected answer and the typed answer start, measured over every sum of the run.
struct ReportColumns {
    int answer = 70;
    int typedAnswer = 100;
};
ReportColumns MeasureReportColumns(int lastSum);

// The page setup last confirmed in "Page Setup..."; invalid (the printer's default page)
// until one is confirmed.
QPageLayout& KeptPageSetup();

// The print dialog for a report, on the kept page setup; nullptr when cancelled.
std::unique_ptr<QPagedPaintDevice> OpenReportPrinter();

class ReportLayout {
public:
    static constexpr int FirstRowY = 88;
    static constexpr int ContinuationRowY = 73;
    static constexpr int RowPitch = 17;
    static constexpr int WrapPitch = 14;

    // Paints on a printer as it came back from its dialog: the paper size and
    // orientation chosen there are the page. The print job ends with the layout.
    explicit ReportLayout(QPagedPaintDevice& printer);
    ~ReportLayout();

    double width() const { return width_; }
    double height() const { return height_; }
    int y() const { return y_; }

    // Starts a section on the current page: its first-page header, rows from y 88.
    void beginSection(const ReportHeader& header, const ReportColumns& columns);
    void newPage();
    // Row of sum `sum`, numbered `number`, after the page-break rule. While no report
    // has been printed in the run, the sum's index offsets are raised by 1 first.
    void row(int number, int sum);
    // Up to three lines, legend above them; on a new page when they would not fit.
    void closingBlock(const QList<ClosingLine>& lines);

private:
    void continuationHeader();
    void draw(const QFont& font, const QString& text, double x, double y, double wrapWidth = 0);

    QPagedPaintDevice& printer_;
    QPainter painter_;
    double width_ = 0, height_ = 0;
    int y_ = FirstRowY;
    int rowsInSection_ = 0;
    ReportHeader header_;
    ReportColumns columns_;
};

} // namespace tav
