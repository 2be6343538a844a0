#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/RaycastHit.h"

// The thrown weapon: flies forward, breaks the first barrel or pot its look-ahead ray meets,
// shatters on obstacles (knocking swords away) and lives at most 2 s.
class ShurikenController : public dl::Behaviour {
  public:
    static constexpr float kLifeSeconds = 2.f;
    static constexpr float kLookAhead = 5.f;
    static constexpr float kSwordPush = 3800.f;

    float speed = 0.f;  // units per second
    // Where the last barrel (pot) broken by a weapon stood; the run controller puts the broken
    // one there.
    inline static dl::Vec3 brokenBarrrel{0.f};
    inline static dl::Vec3 brokenPot{0.f};
    dl::Ref<dl::Transform> thisTransform;
    dl::Template particalEffect;
    dl::Vec3 rayOffset{0.f};
    dl::RaycastHit hit;

    void checkCollisionWithRay();
    void OnTriggerEnterWithRay(dl::Collider& other);

  protected:
    void onStart() override;
    void onFrame() override;
    void onCollisionEnter(const dl::Collision& collision) override;
    void onBecameInvisible() override;

  private:
    void breakOpen(dl::SceneObject& breakable, bool barrel);
    void knockAway(dl::SceneObject& sword);
};
