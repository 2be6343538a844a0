#include "track/groundDestroyer.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "links/RunnerLink.h"

namespace {
// How far the runner must be past a segment's origin before the segment goes.
constexpr float kRemoveBehind = 40.f;
}  // namespace

groundDestroyer::groundDestroyer() {
    registerMethod("CheckStatus", &groundDestroyer::CheckStatus);
}

void groundDestroyer::onStart() {
    thisTrans = &transform();
    invokeRepeating("CheckStatus", 2.f, 1.5f);
}

// Segments are scene roots, so the local z is the world z.
void groundDestroyer::CheckStatus() {
    if (!canBeDestroyed || !thisTrans) return;
    if (dl::Time::timeSinceLevelLoad() - lastUpdateTime <= 0.5f) return;
    if (RunnerLink::thisPosition.z <= thisTrans->localPosition().z + kRemoveBehind)
        return;
    dl::SceneObject::destroy(&object());
    canBeDestroyed = false;
}
