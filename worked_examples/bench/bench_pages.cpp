// Building, showing and painting a worked-example page offscreen, from its data.
#include "worked_examples/example_page.h"
#include "worked_examples/example_pages.h"
#include "sums/module1.h"
#include <QApplication>
#include <benchmark/benchmark.h>

using namespace tav;

static void BM_ShowPage(benchmark::State& state, const char* name)
{
    resetSharedState();
    for (auto _ : state) {
        ExamplePage* page = examplePage(name);
        page->repaint();
        state.PauseTiming();
        page->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(BM_ShowPage, HelpWindow1, "HelpWindow1")->Unit(benchmark::kMillisecond);
// The page with the most elements.
BENCHMARK_CAPTURE(BM_ShowPage, HelpWindow204, "HelpWindow204")->Unit(benchmark::kMillisecond);
