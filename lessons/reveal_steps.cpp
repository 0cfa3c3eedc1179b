/*
 * Finds the next reveal step from which controls are visible and shows that step's controls; no
 * counter is kept between clicks.
 */
#include "reveal_steps.h"
#include "qtlayer/window.h"

namespace tav {

int revealNextStep(AppWindow* window, std::span<const RevealStep> steps)
{
    std::size_t step = steps.size();
    while (step > 1 && !isVisibleFlag(window->control(steps[step - 1].pickedWhen)))
        --step;
    for (const char* name : steps[step - 1].show)
        window->control(name)->show();
    return int(step);
}

} // namespace tav
