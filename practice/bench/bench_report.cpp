// Printing a full run's practice report (200 sums, six pages) to PDF.
#include "practice/practice_report.h"
#include "common/report_layout.h"
#include "practice/tests/sample_run.h"
#include "qtlayer/seams.h"
#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tav;

static void BM_PracticeReport200(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("r.pdf");
    // The print dialog is replaced by a function that returns a high-resolution PDF printer
    // writing to the temporary file, so each iteration prints without any dialog.
    seams().printDialog = [&](const QPageLayout& layout) {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        printer->setPageLayout(layout);
        return printer;
    };
    resetSharedState();
    test::FillRun(200);
    Module1.TotalSec = 1234;
    // Letter, portrait, with zero margins.
    KeptPageSetup() = QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, {});
    const PracticeReportForm form{"Integers", "Ann Lee", "7B", "13/12/2025"};
    for (auto _ : state)
        benchmark::DoNotOptimize(PrintPracticeReport(form));
    // Clears the seams, so no hook is left holding a reference to the local pdf name after the
    // function returns.
    seams() = {};
}
BENCHMARK(BM_PracticeReport200)->Unit(benchmark::kMillisecond);
