#pragma once

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "scenes/world/WorldKit.h"

namespace dl {

enum class PowerUpKind { Magnet, Multiplier, FlyMode, JumpMode };

// The four power-ups (a glowing trigger tagged with the power's name, its model spinning
// above it) and the random power-up box that hides one of each and releases one.
class PowerUpTemplates {
  public:
    static const char* tagOf(PowerUpKind kind);
    static SceneObject& buildPowerUp(SceneObject* parent, const WorldKit& kit, PowerUpKind kind);
    // The four power-ups followed by the box.
    static std::vector<Template> all(const WorldKitPtr& kit);
    static Template box(const WorldKitPtr& kit);
};

}  // namespace dl
