#include "engine/animation/internal/AnimatorState.h"

namespace dl {

float AnimatorState::cycleLength() const {
    // A state without a clip (or with an empty one) still needs a length for exit times.
    if (clip && clip->length() > 0.0f) return clip->length();
    return 1.0f;
}

}  // namespace dl
