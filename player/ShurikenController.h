#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/RaycastHit.h"
#include "links/WeaponLink.h"

// The thrown weapon: flies forward, breaks the first barrel or pot its look-ahead ray meets,
// shatters on obstacles (knocking swords away) and lives at most 2 s. Where it broke the last
// barrel and pot (brokenBarrrel, brokenPot) is declared on WeaponLink, which the track reads.
class ShurikenController : public dl::Behaviour, public WeaponLink {
  public:
    static constexpr float kLifeSeconds = 2.f;
    static constexpr float kLookAhead = 5.f;
    static constexpr float kSwordPush = 3800.f;

    float speed = 0.f;  // units per second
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
