#pragma once

#include <array>

#include "scenes/world/WorldContent.h"

namespace dl {

class SceneObject;

// The run camera (tag "MainCamera"): a rig that follows the runner from behind and above, a
// tilt under it that turns with the device, and the camera looking down from it, taking the
// sky and fog of the world being run through, and standing back with a jolt when the runner
// crashes. `looks` are the light of world 1 and world 2 in this run. Returns the camera's
// object. The sun is scenes/shared/Sun.h.
SceneObject& buildRunCamera(SceneObject& player, const WorldContent& content,
                            const std::array<WorldLook, 2>& looks);

// Where the camera rests behind the runner standing at the start.
struct RunCameraPlacement {
    static constexpr float kHeight = 5.f;  // above the runner's feet
    static constexpr float kBehind = 8.f;  // the pursuer's normal camera distance
    static constexpr float kPitch = 15.f;  // degrees looking down
};

}  // namespace dl
