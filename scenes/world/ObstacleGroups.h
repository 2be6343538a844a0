#pragma once

#include <vector>

#include "engine/core/Template.h"
#include "scenes/world/ObstacleKit.h"
#include "scenes/world/ObstacleLayouts.h"

namespace dl {

// Obstacle group templates: a root tagged "Destroy" that removes itself after leaving the
// view, drawing the group's static pieces and ground shadows as one mesh, with a child per
// collider or moving, breaking or bouncing piece.
class ObstacleGroups {
  public:
    static Template make(const ObstacleKitPtr& kit, const ObstacleLayout& layout);
    static std::vector<Template> makeAll(const ObstacleKitPtr& kit);
};

}  // namespace dl
