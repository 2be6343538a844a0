/*
 * Keeps one blended look and writes it to the sun, the obstacle material and the camera. The start
 * copies the current world's look outright; each frame then moves the kept look towards the goal
 * and applies it. The goal is chosen anew each frame, so a world change midway continues from the
 * present blend.
 */
#include "track/WorldLookBlender.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "links/RunLinks.h"
#include "track/GameControllerQLMTONE.h"

namespace {

// With no run controller found, the first look serves as the goal.
const dl::WorldLook& targetLook(const std::array<dl::WorldLook, 2>& looks) {
    const GameControllerQLMTONE* run = runlinks::findIfAny<GameControllerQLMTONE>();
    return run && run->currentWorld == Worlds::world2 ? looks[1] : looks[0];
}

}  // namespace

void WorldLookBlender::onStart() {
    current_ = targetLook(looks);
    apply(current_);
}

void WorldLookBlender::onFrame() {
    const dl::WorldLook& goal = targetLook(looks);
    // Frame-rate independent easing: the same share of the gap per second at any frame rate.
    float t = 1.f - std::pow(1.f - blendPerSecond, dl::Time::deltaTime());
    // At 0.4 per second, a 0.5 s frame gives t of about 0.225; two such frames close 0.4 of the
    // gap.
    current_.skyColour = glm::mix(current_.skyColour, goal.skyColour, t);
    current_.fogColour = glm::mix(current_.fogColour, goal.fogColour, t);
    current_.fogStart = glm::mix(current_.fogStart, goal.fogStart, t);
    current_.fogEnd = glm::mix(current_.fogEnd, goal.fogEnd, t);
    current_.sunColour = glm::mix(current_.sunColour, goal.sunColour, t);
    current_.sunIntensity = glm::mix(current_.sunIntensity, goal.sunIntensity, t);
    current_.ambient = glm::mix(current_.ambient, goal.ambient, t);
    current_.obstacleLight = glm::mix(current_.obstacleLight, goal.obstacleLight, t);
    apply(current_);
}

void WorldLookBlender::apply(const dl::WorldLook& look) {
    if (dl::Light* sun = dl::Light::sun()) {
        sun->colour = look.sunColour;
        sun->intensity = look.sunIntensity;
        sun->ambient = look.ambient;
    }
    if (obstacles) obstacles->setColour({dl::Vec3(look.obstacleLight), 1.f});
    auto* camera = getComponent<dl::Camera>();
    if (!camera) return;
    camera->clearColour = look.skyColour;
    // Equal distances turn fog off, as in a default look where both are 0.
    camera->fog.enabled = look.fogEnd > look.fogStart;
    camera->fog.colour = look.fogColour;
    camera->fog.start = look.fogStart;
    camera->fog.end = look.fogEnd;
}
