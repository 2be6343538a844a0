#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace dl {

// The sun: a directional light shining along its object's forward (+z), plus the ambient
// light that reaches surfaces facing away from it. The first enabled light lights the
// world; without one the world is lit by ambient white.
class Light : public Component {
  public:
    Light() = default;
    ~Light() override;

    Vec3 colour{1.f, 0.96f, 0.9f};
    float intensity = 1.f;
    Vec3 ambient{0.45f, 0.48f, 0.55f};

    Vec3 direction() const;  // where the light travels, world space

    static Light* sun();
    static const std::vector<Light*>& enabledLights();

  protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace dl
