#include "engine/animation/AnimationSubsystem.h"

#include "engine/animation/Animator.h"

namespace dl {

void AnimationSubsystem::frameStep(float dt, float unscaledDt) {
    // Advancing runs no game code, so the list cannot change underneath this loop.
    for (Animator* animator : Animator::enabledAnimators()) {
        if (animator->isDestroying()) continue;
        animator->advance(animator->unscaledTime() ? unscaledDt : dt);
    }
}

}  // namespace dl
