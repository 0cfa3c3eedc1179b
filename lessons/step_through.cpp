/*
 * Matches one click to a step by checking each StepTest against the window's controls or the
 * caller's stage; only the matched step runs.
 */
#include "step_through.h"
#include "qtlayer/window.h"

namespace tav::lessons {

namespace {
bool holds(const AppWindow& window, int stage, const StepTest& test)
{
    switch (test.kind) {
    case StepTest::Stage:
        return stage == test.stage;
    case StepTest::Shown:
        return isVisibleFlag(window.control(test.control));
    case StepTest::TextIs:
        // A missing control, or one that is not a StaticText, fails the test.
        if (auto* label = window.control<StaticText>(test.control))
            return label->text() == test.text;
        return false;
    }
    return false;
}
} // namespace

int runStep(const AppWindow& window, int stage, const std::vector<Step>& steps)
{
    for (int i = int(steps.size()) - 1; i >= 0; --i)
        if (holds(window, stage, steps[std::size_t(i)].when)) {
            steps[std::size_t(i)].run();
            return i;
        }
    return -1;
}

} // namespace tav::lessons
