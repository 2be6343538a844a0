#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"

// On coin group templates: shows every coin of the group when the group appears.
class CoinRandomActivation : public dl::Behaviour {
  public:
    std::vector<dl::ObjectRef> coins;

  protected:
    void onStart() override;
};
