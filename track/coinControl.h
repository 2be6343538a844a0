#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"

// On the root of every coin (a box trigger, the spinning model as first child). A touched
// coin loses its box, flies to just ahead of the runner and on towards the HUD's coin counter,
// and is removed a second after it leaves the view (unless it is seen again within it: a coin
// ahead that the view loses for a frame, at the far plane when the flight's camera falls back,
// stays). While the magnet is on, boxes are 7 x 7 x 7.
class coinControl : public dl::Behaviour {
  public:
    coinControl();

    float coinSpeed = 1.f;
    dl::Ref<dl::Transform> coinTrans;
    // Starting spin angle handed to the next coin, shared for the whole process.
    inline static int turnCount = 0;
    dl::Ref<dl::BoxCollider> box;
    // The box size after the height widening: what the magnet's end returns to.
    dl::Vec3 originalScale{0.f};
    inline static bool isONMagetPower = false;
    bool moveToPlayer = false;
    bool moveToCoinTarget = false;
    dl::Ref<dl::Transform> thisTrans;
    dl::Vec3 newCoinPostionTarget{0.f};
    bool isAwaredNitrous = false;
    bool punchCoinUIImage = true;

    void MoveToPlayer();
    void MoveCoinAway();
    void ForgetUnseen();
    void resetSize();
    void onMagenetPower(const void* sender, const dl::EventArgs& args);
    void offMagenetPower(const void* sender, const dl::EventArgs& args);
    void onGameEnd(const void* sender, const dl::EventArgs& args);

  protected:
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onPhysicsStep() override;
    void onBecameVisible() override;
    void onBecameInvisible() override;

  private:
    // Out of sight and untouched, a coin would only spin: it sits out the physics steps and
    // turns by what it missed once it is seen or picked up.
    void restUntilSeen();
    void wake();
    long long restingSince_ = -1;  // Time::physicsStepCount when it began to rest
};
