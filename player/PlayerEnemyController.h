#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

// The pursuer behind the runner. The runner gives it orders (chase after a barrel or pot
// touch, attack at the end of a run, hide on a jet pack or jump shoes); it walks its model
// towards the order's distance at a fixed step per frame and tells the run camera how far
// behind to sit. Local z of the model is its distance behind the runner.
class PlayerEnemyController : public dl::Behaviour {
  public:
    enum class PlayerEnemyStates { Idle = 0, chasing = 1, attack = 2, movingBack = 3, none = 4 };

    static constexpr float kRestZ = -10.f;
    static constexpr float kChaseZ = -5.f;
    static constexpr float kAttackZ = -2.f;
    static constexpr float kHiddenZ = -70.f;
    static constexpr float kChaseSeconds = 5.f;

    PlayerEnemyController();

    dl::Ref<dl::Transform> enemy;
    dl::Ref<dl::Animator> enemyAnims;
    inline static dl::Ref<PlayerEnemyController> Static;
    float CamZPosition = -8.f;
    // A one-shot order from the runner, acted on (and cleared) by the next frame.
    PlayerEnemyStates currentEnemyState = PlayerEnemyStates::none;
    dl::Vec3 enemyTargetposition{0.f, 0.f, kRestZ};
    float enemySpeed = 0.1f;  // units per frame, whatever the frame time

    void QuickHideEnemy();
    void ResetToChase();
    void moveBackToCamera();

  protected:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;

  private:
    void trigger(const char* name);
};
