/*
 * Sets the target's active state from the time scale, at start and on each frame.
 */
#include "run_ui/ShowWhileTimeRuns.h"

#include "engine/core/Time.h"

void ShowWhileTimeRuns::follow() {
    if (target) target->setActive(dl::Time::timeScale() != 0.f);
}
