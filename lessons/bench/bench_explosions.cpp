// Building and showing the explosion lesson offscreen, as "Next" in the second lesson does.
#include "lessons/explosions.h"
#include <QApplication>
#include <benchmark/benchmark.h>

using namespace tav;

static void BM_Revision3BuildAndShow(benchmark::State& state)
{
    for (auto _ : state) {
        Revision3* w = instance<Revision3>();
        QApplication::processEvents();  // lay out and paint the first time
        state.PauseTiming();
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Revision3BuildAndShow)->Unit(benchmark::kMillisecond);
