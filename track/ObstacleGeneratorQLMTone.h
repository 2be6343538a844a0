#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

// Places obstacle groups ahead of the runner, one per call, while the obstacle frontier is
// no more than 300 units ahead.
class ObstacleGeneratorQLMTone : public dl::Behaviour {
  public:
    std::vector<dl::Template> obstaclesGroup;
    int index = 0;
    // Steps placed since the last reset; 0 places the next group relative to the runner.
    int ObjCount = 0;
    dl::ObjectRef Obscaleobj;
    dl::ObjectRef Obscaleobj1;
    float DistanceBetweenObstacles = 0.f;
    float FirstDistance = 0.f;
    inline static dl::Ref<ObstacleGeneratorQLMTone> Static;
    // The frontier: z of the last placed group.
    float ObstacleDistance = 0.f;

    void CreateNewObstacle();
    void resetObstacles();

  protected:
    void onStart() override;
};
