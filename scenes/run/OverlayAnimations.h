#pragma once

#include <memory>
#include <string>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Math.h"

namespace dl {

// Animators of the run overlay. They pose UI transforms: a RectLayout's anchored position is
// its transform's local x and y, and the local scale scales the element about its pivot.

// A banner that pops in on `show` and shrinks away on `hide` (at rest: scale 0, not drawn).
std::shared_ptr<const AnimatorController> makePopBanner(const std::string& show,
                                                        const std::string& hide);

// A banner that slides along x from `hiddenX` to `shownX` on `show` and back on `hide`.
std::shared_ptr<const AnimatorController> makeSlideBanner(const std::string& show,
                                                          const std::string& hide, float hiddenX,
                                                          float shownX, float y);

// The overlay's own animator (on "IngameUI"). Base layer: "CountinueBoXMoving" runs the
// continue box's timer down for kContinueSeconds into "finish", where the offer expires; the
// trigger starts the box again from any state, so each later offer gets its full time;
// kDecline (a tap beside the offer) runs the box out at once. Second layer: "coinPunch"
// punches the coin counter's icon.
struct RunOverlayAnimator {
    static constexpr float kContinueSeconds = 5.f;
    static constexpr const char* kDecline = "DeclineOffer";
    std::string timerPath;     // the continue timer's fill, scaled across from 1 to 0
    std::string boxPath;       // the continue box, popped in as the offer opens
    std::string coinIconPath;  // the coin counter's icon
};
std::shared_ptr<const AnimatorController> makeRunOverlayAnimator(const RunOverlayAnimator& paths);

}  // namespace dl
