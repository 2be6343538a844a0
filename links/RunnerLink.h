#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

// The runner (PlayerController_QLMTone) as the folders below the player's reach it: its statics
// that the track reads, the four power-up flags the timer bars drain by, and the calls the
// overlay and the bars make on it. The runner inherits all of it, so every name is still the
// runner's own (PlayerController_QLMTone::thisPosition); code below the player names the base.
class RunnerLink : public dl::Behaviour {
  public:
    // Written at the start of every physics step, paused or not.
    inline static dl::Vec3 thisPosition{0.f};
    // A trampoline launch is pending; the next grounded running step consumes it.
    inline static bool doubleJump = false;
    inline static bool powerJump = false;
    inline static bool isBarrelBroken = false;
    inline static bool isPotBroken = false;
    inline static dl::GameEvent switchOnMagnetPower;
    inline static dl::GameEvent switchOFFMagnetPower;
    inline static dl::GameEvent gameEnded;  // declared for subscribers; never raised
    inline static dl::GameEvent DestroyUpCoins;

    bool isMagnetIndicator = false;
    bool isMultiplierIndicator = false;
    bool isFlyModeIndicator = false;
    bool isJumpModeIndicator = false;

    // Power-up ends, called by the timer bars.
    virtual void switchOffMagnet() = 0;
    virtual void switchOffMultiplier() = 0;
    virtual void JetPackPowerReset() = 0;
    virtual void PowerJumpReset() = 0;
    // The overlay's bought continue: the runner comes back one second later.
    virtual void RespwanPlayer() = 0;

    // The statics back to a fresh process's values.
    static void resetStatics();
};
