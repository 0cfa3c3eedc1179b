/*
 * Lays out a printed report on a paged device: section headers, one numbered row per sum with its
 * raised indices, the expected and typed answers, a red mark and an indicator, then a closing
 * block with the marks legend. MeasureReportColumns fixes the two answer columns from the widest
 * sum and answer texts. A ReportLayout is built on a printer from OpenReportPrinter, and
 * beginSection, a run of row calls and closingBlock then paint in that order while y_ tracks the
 * current baseline. A row that would not fit starts a new page with a continuation header built
 * from the header that beginSection stored. The painter stays open for the layout's whole life and
 * is ended in the destructor.
 */
#include "report_layout.h"
#include "qtlayer/fonts.h"
#include "qtlayer/seams.h"
#include "sums/module1.h"
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QTextLayout>
#include <algorithm>

namespace tav {

namespace {

const QColor MarkRed(220, 0, 0);
// Left is the left edge of the headers and row numbers, SumLeft the start of the sum text that its
// index offsets are added to, and WrappedAnswerLeft where an expected answer goes once it is
// pushed onto the next line.
constexpr int Left = 32, SumLeft = 60, WrappedAnswerLeft = 105;

QFont Times(int size, bool bold = false, bool italic = false) { return pixelFont("Times", size, bold, italic); }
// The marks font is named in shared state, so the tick and cross glyphs come from whatever font
// that names.
QFont MarkFont() { return pixelFont(Module1.Fon, 12); }

// Text width in whole units, the fraction dropped; measured as the index offsets were.
int StringWidth(const QFont& font, const QString& text)
{
    return static_cast<int>(QFontMetricsF(font).horizontalAdvance(text));
}

} // namespace

ReportColumns MeasureReportColumns(int lastSum)
{
    const QFont font = Times(10);
    int widestSum = 0, widestAnswer = 0;
    // Sums are numbered from 1, so entry 0 is never measured; a lastSum of 0 or less leaves both
    // widths 0 and gives columns 70 and 100, the same as ReportColumns' defaults.
    for (int i = 1; i <= lastSum; ++i) {
        widestSum = std::max(widestSum, StringWidth(font, Module1.Q1[i]));
        widestAnswer = std::max(widestAnswer, StringWidth(font, Module1.Ans1[i]));
    }
    ReportColumns c;
    // Example: a widest sum of 120 puts the answer column at 190; a widest answer of 40 then puts
    // the typed answer at 190 + 40 + 30 = 260.
    c.answer = widestSum + 70;
    c.typedAnswer = c.answer + widestAnswer + 30;
    return c;
}

QPageLayout& KeptPageSetup()
{
    // A function-local static, so every report shares one layout; it stays default-constructed
    // until a page setup is stored into it.
    static QPageLayout kept;
    return kept;
}

std::unique_ptr<QPagedPaintDevice> OpenReportPrinter() { return runPrintDialog(KeptPageSetup()); }

ReportLayout::ReportLayout(QPagedPaintDevice& printer) : printer_(printer)
{
    // The whole sheet is the page, whatever margins the setup carries; positions are
    // taken from the paper's edge.
    QPageLayout fullPage = printer_.pageLayout();
    // Full-page mode drops the margins from the coordinate system; the layout is set back onto the
    // printer before the paper rectangle is read from it.
    fullPage.setMode(QPageLayout::FullPageMode);
    printer_.setPageLayout(fullPage);
    const QRectF paper = printer_.pageLayout().fullRect(QPageLayout::Point);
    width_ = paper.width();
    height_ = paper.height();
    // begin resets the painter's state, so the scale has to follow it; dividing the logical DPI by
    // 72 makes one unit one point, e.g. 600 dpi gives a scale of about 8.33.
    painter_.begin(&printer_);
    const double scale = printer_.logicalDpiX() / 72.0;
    painter_.scale(scale, scale);
}

ReportLayout::~ReportLayout() { painter_.end(); }

void ReportLayout::draw(const QFont& font, const QString& text, double x, double y, double wrapWidth)
{
    // An empty text draws nothing at all, wrapped or not.
    if (text.isEmpty())
        return;
    painter_.setFont(font);
    // With no wrap width the text is one unwrapped line whose baseline is y.
    if (wrapWidth <= 0) {
        painter_.drawText(QPointF(x, y), text);
        return;
    }
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    // Lines as close as the screen's static texts set them.
    const int pitch = linePitch(font);
    int top = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(wrapWidth);
        line.setPosition(QPointF(0, top));
        top += pitch;
    }
    layout.endLayout();
    // QTextLayout places lines by their tops; moving up by the first line's ascent puts the first
    // baseline at y, the same convention drawText uses.
    layout.draw(&painter_, QPointF(x, y - layout.lineAt(0).ascent()));
}

void ReportLayout::beginSection(const ReportHeader& header, const ReportColumns& columns)
{
    header_ = header;
    columns_ = columns;
    painter_.setPen(Qt::black);
    // The header baselines are fixed at 36, 50 and 73; the second line wraps at the paper width
    // less 52, which is the 32 left margin plus 20 on the right.
    draw(Times(12, true), header_.nameLine, Left, 36);
    draw(Times(12, true), header_.firstPageLine, Left, 50, width_ - 52);
    draw(Times(12, false, true), "Evaluate.", Left, 73);
    // Rows start again at FirstRowY, and the count restarts so the section's first row does not
    // advance y_.
    y_ = FirstRowY;
    rowsInSection_ = 0;
}

void ReportLayout::newPage() { printer_.newPage(); }

void ReportLayout::continuationHeader()
{
    painter_.setPen(Qt::black);
    draw(Times(12, true), header_.nameLine, Left, 36);
    draw(Times(12, true), header_.continuationLine, Left, 50, width_ - 52);
}

void ReportLayout::row(int number, int sum)
{
    SharedState& st = Module1;
    // The post-increment leaves the first row of a section at y_, and each later row moves down
    // RowPitch (17).
    if (rowsInSection_++ > 0)
        y_ += RowPitch;
    // Less than 61 units left: a new page. One is enough; a sheet too short to hold a
    // row below the continuation header still gets the row rather than endless pages.
    if (height_ - y_ < 61) {
        // Example: on a sheet 792 high with y_ at 735, only 57 units are left, so the row goes to
        // a new page at y 73.
        newPage();
        continuationHeader();
        y_ = ContinuationRowY;
    }

    painter_.setPen(Qt::black);
    const QFont text = Times(10);
    draw(text, QString::number(number) + ".", Left, y_);
    draw(text, st.Q1[sum], SumLeft, y_);
    // While flag2 is 0, both print offsets of this sum are raised by 1 in shared state before
    // drawing, so the change outlives this row.
    if (st.flag2 == 0) {
        st.Qp1dp[sum] += 1;
        st.Qp2dp[sum] += 1;
    }
    // The indices use an 8-point font 2 units above the baseline, at SumLeft plus offsets that
    // were measured in the 10-point report font.
    draw(Times(8), st.QPow1[sum], SumLeft + st.Qp1dp[sum], y_ - 2);
    draw(Times(8), st.QPow2[sum], SumLeft + st.Qp2dp[sum], y_ - 2);

    const QString typed = "Your answer: " + st.YA[sum];
    const int typedWidth = StringWidth(text, typed);
    int answerX = columns_.answer;
    // 30 units are kept at the right for the indicator. Example: width 612, answer column 400 and
    // answer width 200 give 582 < 610, so the answer moves down 14 units to x 105.
    if (width_ - 30 < columns_.answer + StringWidth(text, st.Ans1[sum]) + 10) {
        y_ += WrapPitch;
        answerX = WrappedAnswerLeft;
    }
    draw(text, "= " + st.Ans1[sum], answerX, y_);
    int typedX = columns_.typedAnswer;
    // The typed answer wraps by the same rule, with a 20-unit margin, back to SumLeft; it can wrap
    // even when the expected answer did not.
    if (width_ - 30 < columns_.typedAnswer + typedWidth + 20) {
        y_ += WrapPitch;
        typedX = SumLeft;
    }
    draw(text, typed, typedX, y_);

    painter_.setPen(MarkRed);
    // The mark is drawn 8 units after the typed answer, wherever that answer landed, and is the
    // only red in the row.
    draw(MarkFont(), st.Tick[sum], typedX + typedWidth + 8, y_);
    painter_.setPen(Qt::black);
    // The indicator sits at a fixed x, 30 units in from the right edge, on the row's final
    // baseline.
    draw(text, st.Indicator[sum], width_ - 30, y_);
}

void ReportLayout::closingBlock(const QList<ClosingLine>& lines)
{
    // SamePage holds offsets added to the current y_; NewPage holds absolute baselines below the
    // continuation header.
    static constexpr int SamePage[] = {32, 56, 80}, NewPage[] = {92, 118, 144};
    // The block needs 80 units below y_ plus a 36-unit bottom margin. Example: height 792 and y_
    // 680 give 760 > 756, so the block gets its own page.
    const bool own = y_ + 80 > height_ - 36;
    if (own) {
        newPage();
        continuationHeader();
    }
    // The legend goes above the lines: at 78 on a new page, otherwise 18 below the last row.
    const int legendY = own ? 78 : y_ + 18;
    // Only the first three lines are drawn; any further entries are ignored.
    for (int k = 0; k < lines.size() && k < 3; ++k) {
        const int lineY = own ? NewPage[k] : y_ + SamePage[k];
        const QFont font = lines[k].note ? Times(10, false, true) : Times(12, true);
        draw(font, lines[k].text, Left, lineY, width_ - 52);
    }
    draw(Times(12), "Note: ", Left, legendY);
    draw(Times(12), "= correct; ", 77, legendY);
    draw(Times(12), "= wrong.", 148, legendY);
    painter_.setPen(MarkRed);
    // The tick and cross are drawn in red into the gaps left before "= correct; " and "= wrong.".
    draw(MarkFont(), Module1.Tik, 62, legendY);
    draw(MarkFont(), Module1.Cros, 134, legendY);
    painter_.setPen(Qt::black);
}

} // namespace tav
