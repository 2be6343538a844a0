#include "player/ShurikenController.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/Prefs.h"
#include "links/RunLinks.h"
#include "persistence/PrefsKeys.h"
#include "track/GameControllerQLMTONE.h"

namespace {

const dl::Vec3 kEffectOffset{0.f, 0.f, -2.5f};  // the impact effect shows just behind the hit
constexpr float kEffectLife = 0.5f;
constexpr float kSwordLife = 3.f;

void lowerCounter(std::string_view key) {
    dl::Prefs::setInt(key, dl::Prefs::getInt(key, 0) - 1);
}

}  // namespace

void ShurikenController::onStart() {
    thisTransform = &transform();
    dl::SceneObject::destroy(&object(), kLifeSeconds);
}

void ShurikenController::onFrame() {
    // Along its own forward axis; the clone is made without rotation, so this is +z.
    transform().translate(dl::Vec3(0.f, 0.f, speed * dl::Time::deltaTime()));
    checkCollisionWithRay();
}

void ShurikenController::checkCollisionWithRay() {
    // Only the nearest hit counts: a coin in front of a barrel hides it until passed.
    if (dl::Physics::raycast(transform().position() + rayOffset, dl::kForward, hit, kLookAhead))
        OnTriggerEnterWithRay(*hit.collider);
}

void ShurikenController::OnTriggerEnterWithRay(dl::Collider& other) {
    dl::SceneObject& touched = other.object();
    // A barrel another weapon broke this frame is already on its way out.
    if (touched.isDestroying()) return;
    if (touched.tagContains("Barrel"))
        breakOpen(touched, true);
    else if (touched.tagContains("Pots"))
        breakOpen(touched, false);
}

void ShurikenController::breakOpen(dl::SceneObject& breakable, bool barrel) {
    (barrel ? brokenBarrrel : brokenPot) = breakable.transform().position();
    if (GameControllerQLMTONE* controller = runlinks::find<GameControllerQLMTONE>()) {
        if (barrel)
            controller->GenerateBrokenBarrel();
        else
            controller->GenerateBrokenPots();
    }
    runlinks::playSound("Pot");
    dl::SceneObject::destroy(&breakable);
    dl::SceneObject::destroy(&object());
    lowerCounter(barrel ? PrefsKeys::kDailyMissionDestroyBarrelCount
                        : PrefsKeys::kDailyMissionDestroyPotsCount);
}

void ShurikenController::onCollisionEnter(const dl::Collision& collision) {
    if (!collision.collider) return;
    dl::SceneObject& touched = collision.object();
    if (!touched.tagContains("Obstacle")) return;
    dl::Log::line("Shriken touches");
    if (particalEffect) {
        dl::SceneObject* effect = particalEffect.clone(transform().position() + kEffectOffset,
                                                       dl::Quat(1.f, 0.f, 0.f, 0.f));
        if (effect) dl::SceneObject::destroy(effect, kEffectLife);
    }
    dl::SceneObject::destroy(&object());
    // A sword that already has a body of its own is left to it.
    if (touched.name().find("Sword") != std::string::npos && !collision.rigidbody)
        knockAway(touched);
}

void ShurikenController::knockAway(dl::SceneObject& sword) {
    sword.transform().setParent(nullptr, true);
    sword.addComponent<dl::Rigidbody>().addForce(dl::Vec3(0.f, 0.f, kSwordPush));
    if (auto* own = getComponent<dl::Collider>()) own->setEnabled(false);
    dl::SceneObject::destroy(&sword, kSwordLife);
}

void ShurikenController::onBecameInvisible() {
    dl::SceneObject::destroy(&object());
}
