#pragma once
// A lesson's "Continue" keeps no step counter: every press looks at what the window shows
// now (and at the lesson's stage, where it keeps one) and runs the latest step whose guard
// holds, testing from the last step back. A step is data, saying what it shows, hides and
// changes; only the start of an animation is code.
#include <QString>
#include <functional>
#include <optional>
#include <span>
#include <vector>

class QAbstractButton;
class QWidget;

namespace tav {

class LessonWindow;
class StaticText;

namespace lessons {

// What picks a step.
struct StepGuard {
    enum Kind { Always, Stage, Shown, TextIs };
    Kind kind = Always;
    int stage = 0;                   // Stage: the stage value
    const char* control = nullptr;   // Shown: the control; TextIs: the label
    QString text;                    // TextIs: the exact text
};

inline StepGuard stageIs(int z) { return {StepGuard::Stage, z}; }
inline StepGuard shown(const char* control) { return {StepGuard::Shown, 0, control}; }
inline StepGuard textIs(const char* label, QString text) { return {StepGuard::TextIs, 0, label, std::move(text)}; }

// One press of "Continue". Its parts run in the order they are declared here; any may be
// left out. A step without a guard runs when no later step's guard holds.
struct Step {
    StepGuard when;
    std::optional<int> stage;        // the lesson's new stage
    std::function<void()> start;     // starts an animation
    const char* textOf = nullptr;    // a label that gets `text`
    QString text;
    std::vector<const char*> show;   // shown in this order
    const char* press = nullptr;     // a (hidden) button pressed as a click would
    const char* hide = nullptr;      // hidden last: the "Continue" that is done
};

// A lesson's steps, with every control they name looked up once, when the window is built:
// a misspelt name fails there (LessonWindow::requireControl), not at the press that uses it.
class StepTable {
public:
    // `stage` is the lesson's stage, read by Stage guards and written by a step's `stage`;
    // a lesson without one passes nullptr and uses neither.
    StepTable(const LessonWindow& window, std::span<const Step> steps, int* stage = nullptr);
    ~StepTable();

    // Runs the step for this press; returns its index, counted from 0, or -1 when no
    // guard holds (the press then does nothing).
    int runNext() const;
    int size() const;

private:
    struct Resolved;
    bool holds(const Resolved& s) const;
    std::vector<Resolved> steps_;
    int* stage_;
};

} // namespace lessons
} // namespace tav
