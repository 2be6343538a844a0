#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace dl {

class Camera;
class Light;
class VisibilityPass;
class MeshRenderer;
class ParticleEffect;

// What a device is given to draw one frame: the enabled cameras by depth, every renderer
// that is enabled on an active object, the sun, the effects, and the screen size.
struct RenderScene {
    int width = 0;  // drawable pixels
    int height = 0;
    std::vector<Camera*> cameras;
    std::vector<MeshRenderer*> renderers;
    std::vector<ParticleEffect*> effects;
    Light* sun = nullptr;
    Vec4 bendOffset{0.f};  // the "_Offset" global
    // Game time stands still (time scale 0: a dialog or pause holds the game): the world
    // can only drift by steps made per frame.
    bool timeStopped = false;
    // The frame's visibility pass, whose answers the draw lists may reuse; null when none.
    const VisibilityPass* visibility = nullptr;

    float aspect() const { return height > 0 ? float(width) / float(height) : 1.f; }
};

}  // namespace dl
