#pragma once

#include "engine/core/Behaviour.h"

// A weight carried by obstacle templates; the group choice is uniform and never reads it.
class obstacleWeight : public dl::Behaviour {
  public:
    int weight = 1;
};
