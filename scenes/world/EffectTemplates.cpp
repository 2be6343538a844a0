#include "scenes/world/EffectTemplates.h"

#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "scenes/effects/ParticlePresets.h"
#include "engine/render/Primitives.h"
#include "player/ShurikenController.h"
#include "scenes/world/ContentBits.h"
#include "scenes/world/Palette.h"
#include "track/rotate.h"

namespace dl {

namespace {

constexpr int kShards = 6;

// Shards burst up and forward, fanned out evenly (no draw needed for a pleasing spread).
Vec3 shardVelocity(int i) {
    float angle = 6.2831853f * static_cast<float>(i) / kShards;
    return {3.5f * std::cos(angle), 5.f + static_cast<float>(i % 3), 6.f + 3.f * std::sin(angle)};
}

}  // namespace

Template EffectTemplates::broken(const WorldKitPtr& kit, const char* name, const Vec4& colour) {
    MeshPtr shard =
        MeshBuilder().add(Primitives::box({0.35f, 0.3f, 0.12f}), Mat4(1.f), colour).share();
    return Template(name, [kit, name, colour, shard]() -> SceneObject& {
        SceneObject& root = SceneObject::create(name);
        root.addComponent<ParticleEffect>(ParticlePresets::debris(colour));
        for (int i = 0; i < kShards; ++i) {
            SceneObject& piece = content::child(root, "Shard", {0.f, 0.6f, 0.f});
            piece.setLayer(kIgnoreRaycastLayer);
            piece.transform().setLocalEulerAngles({30.f * i, 50.f * i, 0.f});
            content::draw(piece, shard, kit->props);
            content::solidBox(piece, {0.35f, 0.3f, 0.12f});
            piece.addComponent<Rigidbody>().setVelocity(shardVelocity(i));
        }
        return root;
    });
}

Template EffectTemplates::brokenBarrel(const WorldKitPtr& kit) {
    return broken(kit, "brokenBarrel", palette::kWood);
}

Template EffectTemplates::brokenPot(const WorldKitPtr& kit) {
    return broken(kit, "brokenPot", palette::kClay);
}

Template EffectTemplates::impact() {
    return Template("ShurikenImpact", []() -> SceneObject& {
        SceneObject& root = SceneObject::create("ShurikenImpact");
        root.addComponent<ParticleEffect>(ParticlePresets::impact());
        return root;
    });
}

// The runner throws from its feet; the weapon flies at chest height above that point. A solid
// sphere, so the obstacles it flies into report a collision. The star spins about the
// flight axis on a child, which leaves the weapon's own forward direction alone.
Template EffectTemplates::shuriken(const WorldKitPtr& kit) {
    Template impactEffect = impact();
    const Vec3 height{0.f, kFlightHeight, 0.f};
    MeshPtr glow = MeshBuilder().add(*kit->halo, height, Vec3(0.f), Vec3(0.8f)).share();
    return Template("shuriken", [kit, impactEffect, glow, height]() -> SceneObject& {
        SceneObject& weapon = SceneObject::create("shuriken");
        content::draw(weapon, glow, kit->additive);
        weapon.addComponent<SphereCollider>(0.35f, height);
        auto& flight = weapon.addComponent<ShurikenController>();
        flight.speed = kWeaponSpeed;
        flight.rayOffset = height;
        flight.particalEffect = impactEffect;
        SceneObject& star = content::child(weapon, "Star", height);
        content::draw(star, kit->shuriken, kit->props);
        star.addComponent<rotate>().rotation = {0.f, 0.f, -900.f};
        return weapon;
    });
}

}  // namespace dl
