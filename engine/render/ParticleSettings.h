#pragma once

#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace dl {

// What a particle effect emits. Times in seconds, speeds in units per second, sizes in world
// units (the side of the camera-facing square). Ranges are drawn uniformly from the engine's
// generator.
struct ParticleSettings {
    float duration = 1.f;  // one emission cycle
    bool looping = false;  // start a new cycle when one ends
    bool playOnEnable = true;
    int burst = 10;    // particles at the start of each cycle
    float rate = 0.f;  // particles per second during the cycle
    int maxParticles = 200;

    float lifetimeMin = 0.5f, lifetimeMax = 1.f;
    float speedMin = 1.f, speedMax = 3.f;
    float sizeStart = 0.3f, sizeEnd = 0.f;
    Vec4 colourStart{1.f};
    Vec4 colourEnd{1.f, 1.f, 1.f, 0.f};
    Vec3 gravity{0.f};  // acceleration, world units per second squared
    float drag = 0.f;   // fraction of speed lost per second

    // Emission: from a sphere of this radius around the object, moving away from its
    // centre, narrowed to a cone around the object's up axis when coneAngle < 180 (degrees).
    float radius = 0.1f;
    float coneAngle = 180.f;
    bool worldSpace = true;  // particles stay where emitted when the object moves
    bool unscaledTime = false;

    BlendMode blend = BlendMode::Additive;
    TexturePtr texture;  // null: a soft round dot
};

}  // namespace dl
