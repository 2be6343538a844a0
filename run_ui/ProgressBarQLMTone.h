#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "links/RunnerLink.h"

// Times the four power-ups with fill bars on the overlay (object "IngameUI"). Only the first
// running power-up in the order magnet, multiplier, jet pack, jump shoes drains, by
// 1 / (factor x 500) per frame: the length is counted in frames and ignores the time scale.
class ProgressBarQLMTone : public dl::Behaviour {
  public:
    static constexpr int kFramesPerFactor = 500;

    dl::Ref<dl::Image> magnetProgressBar;
    dl::Ref<dl::Image> multiplierProgressBar;
    dl::Ref<dl::Image> flyModeProgressBar;
    dl::Ref<dl::Image> jumpModeProgressbar;
    dl::Ref<RunnerLink> playerScript;  // the runner, PlayerController_QLMTone
    int MagnetValue = 1;
    int MultiplerValue = 1;
    int JetpackValue = 1;
    int DoubleJumpValue = 1;

  protected:
    void onStart() override;
    void onFrame() override;

  private:
    // Drains the bar by one frame's share; true when it has just run out.
    static bool drain(dl::Image* bar, int factor);
};
