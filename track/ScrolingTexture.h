#pragma once

#include "engine/core/Behaviour.h"
#include "engine/render/MeshRenderer.h"

// Scrolls the main texture of its renderer with the game clock.
class ScrolingTexture : public dl::Behaviour {
  public:
    float scrollSpeed = 0.5f;
    dl::Ref<dl::MeshRenderer> rend;

  protected:
    void onStart() override;
    void onFrame() override;
};
