/*
 * Counts taps in a window fixed by the first one: with taps at 0, 1 and 3.5 seconds, the last
 * starts a new window and counts as one.
 */
#include "ads/AdTestPanelOpener.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

void AdTestPanelOpener::tap() {
    const float now = dl::Time::unscaledTime();
    if (taps_ == 0 || now - firstTapAt_ > kWithinSeconds) {
        taps_ = 0;
        firstTapAt_ = now;
    }
    if (++taps_ < kTaps) return;
    taps_ = 0;
    if (panel) panel->setActive(true);
}
