/*
 * Deactivates its own object on the first frame that finds time running.
 */
#include "run_ui/StartDialogCloser.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

void StartDialogCloser::onFrame() {
    if (dl::Time::timeScale() != 0.f) object().setActive(false);
}
