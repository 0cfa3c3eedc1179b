// Opening the gains-and-losses lesson: building its 58 controls and the practice row,
// showing the window and painting it once.
#include "lessons/gains_losses.h"
#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace tav;

static void BM_Revision2BuildAndShow(benchmark::State& state)
{
    for (auto _ : state) {
        Revision2* lesson = instance<Revision2>();
        lesson->repaint();
        QCoreApplication::processEvents();
        state.PauseTiming();
        lesson->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Revision2BuildAndShow)->Unit(benchmark::kMillisecond);
