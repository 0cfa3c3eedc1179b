#pragma once
// An example's "Continue" keeps no step counter: every click looks at what the window
// shows now and runs the latest step whose test holds, testing from the last step back.
#include <QString>
#include <functional>
#include <vector>

namespace tav {

class AppWindow;

namespace lessons {

struct StepTest {
    enum Kind { Stage, Shown, TextIs };
    Kind kind;
    int stage = 0;    // Stage: the stage value that selects the step
    QString control;  // Shown, TextIs: the control looked at
    QString text;     // TextIs: the exact text it must show
};

inline StepTest stageIs(int z) { return {StepTest::Stage, z, {}, {}}; }
inline StepTest shown(const QString& control) { return {StepTest::Shown, 0, control, {}}; }
inline StepTest textIs(const QString& control, const QString& text) { return {StepTest::TextIs, 0, control, text}; }

struct Step {
    StepTest when;
    std::function<void()> run;
};

// Runs the step for this click and returns its index, or -1 when no test holds.
int runStep(const AppWindow& window, int stage, const std::vector<Step>& steps);

} // namespace lessons
} // namespace tav
