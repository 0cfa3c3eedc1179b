#pragma once
#include <QString>
#include <initializer_list>
#include <span>

namespace tav {

class AppWindow;

// One click of a lesson's "Continue": the controls it shows, in order, and the control
// whose visibility tells that the click before it has run (none for the first step).
struct RevealStep {
    const char* pickedWhen;
    std::initializer_list<const char*> show;
};

// Runs the step that follows what the window already shows: the steps are tested from
// the last one back, and the first whose control is visible runs; step 1 runs when none
// is. Returns the number of the step run, counted from 1.
int revealNextStep(AppWindow* window, std::span<const RevealStep> steps);

} // namespace tav
