#pragma once

#include <memory>

#include "engine/animation/AnimatorController.h"
#include "engine/render/Mesh.h"
#include "scenes/world/WorldKit.h"

namespace dl {

// Meshes of the obstacle pieces that move, break or fly on their own (each is an object of
// its own with a renderer), and the jump pad's animator. Static pieces are merged into
// their group's mesh instead.
struct ObstacleKit {
    WorldKitPtr world;
    MeshPtr barrel;
    MeshPtr pot;
    MeshPtr sword;
    MeshPtr logSled;  // the obstacle that drives at the runner
    MeshPtr cartBody;
    MeshPtr wheel;  // axle along its local z
    MeshPtr padBase;
    MeshPtr padSpring;  // the plate that bounces, on the child "Spring"
    std::shared_ptr<const AnimatorController> padAnimator;
};

using ObstacleKitPtr = std::shared_ptr<const ObstacleKit>;

ObstacleKitPtr makeObstacleKit(WorldKitPtr world);

}  // namespace dl
