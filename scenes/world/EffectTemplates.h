#pragma once

#include "engine/core/Template.h"
#include "scenes/world/WorldKit.h"

namespace dl {

// The break effects of barrels and pots, the weapon's impact and the weapon itself.
class EffectTemplates {
  public:
    static constexpr float kWeaponSpeed = 60.f;   // faster than the runner at top speed
    static constexpr float kFlightHeight = 0.8f;  // above the point it is thrown from
    // Shards on the layer that ignores the track and the runner, so they fall through
    // the ground and never block anyone; and sparks.
    static Template brokenBarrel(const WorldKitPtr& kit);
    static Template brokenPot(const WorldKitPtr& kit);
    static Template impact();
    static Template shuriken(const WorldKitPtr& kit);

  private:
    static Template broken(const WorldKitPtr& kit, const char* name, const Vec4& colour);
};

}  // namespace dl
