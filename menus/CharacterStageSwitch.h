#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"

// Shows the character stage, through its own camera instead of the backdrop's, while the
// character screen or one of its popups is up. The stage is built the first time it is
// needed, so the menu opens without paying for it.
class CharacterStageSwitch : public dl::Behaviour {
  public:
    std::vector<dl::ObjectRef> panels;  // the stage shows while any of these is shown
    dl::Ref<dl::Camera> backdropCamera;
    std::function<dl::SceneObject&()> buildStage;

    bool stageShown() const;

  protected:
    // After every handler of the frame has switched its panels, before the frame is drawn.
    void onAfterFrame() override;

  private:
    bool wanted() const;

    dl::ObjectRef stage_;
};
