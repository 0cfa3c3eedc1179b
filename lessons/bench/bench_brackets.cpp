// Building and showing the removing-brackets lesson offscreen, as "Next" in the third
// lesson does, and the fourteen "Continue" clicks from its rules to its first sum.
#include "lessons/brackets.h"
#include "qtlayer/controls.h"
#include <QApplication>
#include <benchmark/benchmark.h>

using namespace tav;

namespace {
void closeLesson(Revision4* w)
{
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

static void BM_Revision4BuildAndShow(benchmark::State& state)
{
    for (auto _ : state) {
        Revision4* w = instance<Revision4>();
        QApplication::processEvents();  // lay out and paint the first time
        state.PauseTiming();
        closeLesson(w);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Revision4BuildAndShow)->Unit(benchmark::kMillisecond);

static void BM_Revision4RevealToPractice(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Revision4* w = instance<Revision4>();
        QApplication::processEvents();
        state.ResumeTiming();
        for (int i = 0; i < 10; ++i)
            push(w->control<QAbstractButton>("PushButton1"));
        for (int i = 0; i < 4; ++i)
            push(w->control<QAbstractButton>("PushButton2"));
        QApplication::processEvents();
        state.PauseTiming();
        closeLesson(w);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Revision4RevealToPractice)->Unit(benchmark::kMillisecond);
