#include "track/ObstacleGeneratorQLMTone.h"

#include "engine/core/Random.h"
#include "links/RunLinks.h"
#include "links/RunnerLink.h"
#include "track/GameControllerQLMTONE.h"

namespace {
// The frontier is not pushed further while it is more than this far ahead of the runner.
constexpr float kMaxLead = 300.f;
}  // namespace

void ObstacleGeneratorQLMTone::onStart() {
    Static = this;
}

void ObstacleGeneratorQLMTone::CreateNewObstacle() {
    GameControllerQLMTONE* run = runlinks::find<GameControllerQLMTONE>();
    if (run && run->isGamePaused) return;
    float z = RunnerLink::thisPosition.z;
    if (ObstacleDistance - z > kMaxLead) return;
    if (obstaclesGroup.empty()) return;  // nothing to place: leave the frontier alone
    ObstacleDistance =
        ObjCount == 0 ? z + FirstDistance : ObstacleDistance + DistanceBetweenObstacles;
    int slot = dl::Random::range(1, 5);
    int pick = dl::Random::range(0, static_cast<int>(obstaclesGroup.size()));
    dl::SceneObject* group = obstaclesGroup[static_cast<std::size_t>(pick)].clone();
    if (slot <= 2)
        Obscaleobj = group;
    else
        Obscaleobj1 = group;
    if (group) group->transform().setPosition({0.f, 0.f, ObstacleDistance});
    ObjCount += 1;
}

void ObstacleGeneratorQLMTone::resetObstacles() {
    ObjCount = 0;
}
