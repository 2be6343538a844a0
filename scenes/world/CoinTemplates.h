#pragma once

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "scenes/world/WorldKit.h"

namespace dl {

// A coin's pattern inside its group: lane and offsets from the group's origin.
struct CoinSpot {
    int lane;
    float z;
    float y = 0.f;
};

// Coins: a root with the box trigger, the "Coin" tag, the coin behaviour and a glow (so it
// hears when it leaves the view), and the spinning model as its first child.
class CoinTemplates {
  public:
    static SceneObject& buildCoin(SceneObject& parent, const WorldKit& kit, const Vec3& at);
    // Ground-level groups (placed at y = 1.5): lines, lane changes and arcs over barriers.
    static std::vector<Template> groups(const WorldKitPtr& kit);
    // Lines high over the track for the jet-pack flight (placed at y = 21.5); the last
    // entry is the spare the run controller never draws.
    static std::vector<Template> flightLines(const WorldKitPtr& kit);

  private:
    static Template group(const WorldKitPtr& kit, std::string name, std::vector<CoinSpot> spots,
                          bool removedAfterView);
};

}  // namespace dl
