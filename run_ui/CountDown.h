#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/Texture.h"

class GameControllerQLMTONE;

// Shows numbered images on a quad in the world, one per tweenPunch (the scene's tween calls
// every step after the first); the fifth step removes the object, and its disabling starts
// the run.
class CountDown : public dl::Behaviour {
  public:
    std::vector<dl::TexturePtr> CountDownTextures;
    dl::Ref<GameControllerQLMTONE> gameControllerScript;
    dl::ObjectRef hudParent;
    int i = 0;

    void tweenPunch();

  protected:
    void onStart() override;
    void onDisable() override;
};
