/*
 * Keeps one process-wide list of enabled lights in the order they were enabled; the enable and
 * disable hooks edit it, and its front entry serves as the sun.
 */
#include "engine/render/Light.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace dl {
namespace {

std::vector<Light*>& enabledList() {
    static std::vector<Light*> lights;
    return lights;
}

}  // namespace

Light::~Light() {
    // Takes the pointer off the list even if no disable hook ran; erasing an absent entry does
    // nothing.
    onDisable();
}

Vec3 Light::direction() const {
    return glm::normalize(transform().forward());
}

Light* Light::sun() {
    return enabledList().empty() ? nullptr : enabledList().front();
}

const std::vector<Light*>& Light::enabledLights() {
    return enabledList();
}

void Light::onEnable() {
    auto& e = enabledList();
    if (std::find(e.begin(), e.end(), this) == e.end()) e.push_back(this);
}

void Light::onDisable() {
    auto& e = enabledList();
    e.erase(std::remove(e.begin(), e.end(), this), e.end());
}

}  // namespace dl
