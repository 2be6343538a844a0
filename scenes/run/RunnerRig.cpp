/*
 * Assembles the runner and its pursuer from scene objects, components and small generated meshes.
 * buildRunner makes the tagged player object, gives it a capsule and a movement controller, then
 * lets the helpers hang figures, power visuals and effects under it and write their addresses into
 * the controller's fields. Those fields carry the data from step to step: addCharacters fills
 * playerMesh, and addPowerVisuals then reads it to find the figure it dresses. buildPursuer needs
 * a finished player, since its own object tracks that transform.
 */
#include "scenes/run/RunnerRig.h"

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Primitives.h"
#include "player/CrashRest.h"
#include "player/PlayerController_QLMTone.h"
#include "player/PlayerEnemyController.h"
#include "player/PlayerObstacleCheck_QLMTone.h"
#include "player/RunnerFollower.h"
#include "scenes/effects/ParticlePresets.h"
#include "scenes/shared/CharacterLooks.h"
#include "scenes/shared/CharacterModel.h"
#include "scenes/shared/RigPose.h"
#include "scenes/shared/RunnerAnimator.h"
#include "scenes/world/WorldContent.h"
#include "track/rotate.h"

namespace dl {
namespace {

// The position is set after the parenting, so `at` is measured in the parent's space. The prop and
// effect helpers both go through here and share that rule.
SceneObject& child(const std::string& name, SceneObject& parent, const Vec3& at) {
    SceneObject& o = SceneObject::create(name);
    o.transform().setParent(&parent.transform(), false);
    o.transform().setLocalPosition(at);
    return o;
}

SceneObject& prop(const std::string& name, SceneObject& parent, const Vec3& at, MeshPtr mesh,
                  MaterialPtr material) {
    SceneObject& o = child(name, parent, at);
    o.addComponent<MeshRenderer>(std::move(mesh), std::move(material));
    return o;
}

MaterialPtr glowMaterial(const Vec4& colour) {
    auto m = Material::make(colour);
    m->unlit = true;
    return m;
}

SceneObject& effect(const std::string& name, SceneObject& parent, const Vec3& at,
                    const ParticleSettings& settings) {
    SceneObject& o = child(name, parent, at);
    o.addComponent<ParticleEffect>(settings);
    return o;
}

// Looks a joint up by its path from the figure's root. addPowerVisuals dereferences the result at
// once, so the path has to match the object names that buildCharacterModel gives its parts.
Transform* partOf(SceneObject& figure, const char* path) {
    return figure.transform().find(path);
}

// Glowing soles that wrap the figure's shoes.
SceneObject& jumpShoe(const std::string& name, Transform& shin) {
    // Both statics are made on the first call and shared by every later shoe, so changing this
    // mesh or material changes left and right together.
    static const MeshPtr mesh = std::make_shared<Mesh>(Primitives::box({0.22f, 0.1f, 0.38f}));
    static const MaterialPtr glow = glowMaterial({0.3f, 1.f, 0.45f, 1.f});
    // Offsets are from the knee, where the shin's origin lies. The glow box has the same z as the
    // figure's shoe (0.06) but measures 0.22 by 0.38 against 0.17 by 0.32, so a rim of it stays
    // visible around the shoe.
    return prop(name, shin.object(), {0.f, -0.45f, 0.06f}, mesh, glow);
}

// Merges two tanks, two nose cones and a back plate into one mesh, so the pack is one object to
// show or hide. A cone's height of 0.33 is half the tank's 0.5 plus half its own 0.16, which seats
// it on the tank.
SceneObject& jetPack(Transform& body) {
    MeshBuilder b;
    b.add(Primitives::cylinder(0.11f, 0.5f, 12), {-0.12f, 0.f, 0.f}, {});
    b.add(Primitives::cylinder(0.11f, 0.5f, 12), {0.12f, 0.f, 0.f}, {});
    b.add(Primitives::cone(0.11f, 0.16f, 12), {-0.12f, 0.33f, 0.f}, {}, Vec3(1.f),
          {1.f, 0.3f, 0.2f, 1.f});
    b.add(Primitives::cone(0.11f, 0.16f, 12), {0.12f, 0.33f, 0.f}, {}, Vec3(1.f),
          {1.f, 0.3f, 0.2f, 1.f});
    b.add(Primitives::box({0.3f, 0.3f, 0.08f}), {0.f, 0.f, 0.1f}, {}, Vec3(1.f),
          {0.3f, 0.3f, 0.35f, 1.f});
    auto metal = Material::make({0.75f, 0.78f, 0.85f, 1.f});
    // The figure faces +z, so a negative z puts the pack on its back. The plate, 0.1 forward of
    // the pack's origin, spans z -0.21 to -0.13 in the body's space. The torso's back is at -0.15
    // times the bulk, from -0.138 at 0.92 to -0.165 at 1.1, so the plate meets each selectable
    // figure.
    SceneObject& pack = prop("JetPack", body.object(), {0.f, 0.35f, -0.27f}, b.share(), metal);
    ParticleSettings flame = ParticlePresets::trail();
    // The tanks end at y -0.25, so each flame starts just beneath its own tank. As children of the
    // pack the flames move with it.
    effect("Flame.L", pack, {-0.12f, -0.3f, 0.f}, flame);
    effect("Flame.R", pack, {0.12f, -0.3f, 0.f}, flame);
    return pack;
}

// A horseshoe magnet spinning above the runner's head.
SceneObject& magnet(SceneObject& player) {
    MeshBuilder b;
    const Vec4 red{0.9f, 0.15f, 0.12f, 1.f}, steel{0.85f, 0.85f, 0.9f, 1.f};
    b.add(Primitives::box({0.16f, 0.5f, 0.16f}), {-0.22f, 0.05f, 0.f}, {}, Vec3(1.f), red);
    b.add(Primitives::box({0.16f, 0.5f, 0.16f}), {0.22f, 0.05f, 0.f}, {}, Vec3(1.f), red);
    b.add(Primitives::box({0.6f, 0.16f, 0.16f}), {0.f, 0.28f, 0.f}, {}, Vec3(1.f), red);
    b.add(Primitives::box({0.16f, 0.14f, 0.16f}), {-0.22f, -0.27f, 0.f}, {}, Vec3(1.f), steel);
    b.add(Primitives::box({0.16f, 0.14f, 0.16f}), {0.22f, -0.27f, 0.f}, {}, Vec3(1.f), steel);
    // Parented to the player and not to a figure, so the magnet does not depend on which character
    // is chosen. At 2.6 it clears the standing height of 1.8 by 0.8, and its lowest tip is still
    // at 2.26.
    SceneObject& m = prop("Magnet", player, {0.f, 2.6f, 0.f}, b.share(), glowMaterial(Vec4(1.f)));
    m.addComponent<rotate>().rotation = {0.f, 180.f, 0.f};
    // This is a local copy of the preset, so turning it into a continuous pull leaves the coin
    // sparkle in addEffects as it was.
    ParticleSettings pull = ParticlePresets::coinSparkle();
    pull.looping = true;
    pull.burst = 2;
    pull.rate = 10.f;
    effect("Pull", m, Vec3(0.f), pull);
    return m;
}

// The round shadow under the runner; it stays on the ground through jumps, and is hidden
// while the runner flies.
SceneObject& blobShadow(SceneObject& player) {
    // Created without a parent, since a child of the player would rise with each jump. The
    // follower component gets the player's transform to track instead.
    SceneObject& shadow = SceneObject::create("RunnerShadow");
    shadow.addComponent<RunnerFollower>().target = &player.transform();
    auto shade = Material::make({0.f, 0.f, 0.f, 0.35f});
    shade->blend = BlendMode::Transparent;
    shade->unlit = true;
    prop("Spot", shadow, {0.f, 0.03f, 0.f}, std::make_shared<Mesh>(Primitives::disc(0.55f, 20)),
         shade);
    return shadow;
}

// Fills playerTextures and playerMesh in step, so one index means the same character in both, in
// the order of characterLooks(). All figures draw with the one material made here, which is why
// dressing a character only takes a change of its texture.
void addCharacters(PlayerController_QLMTone& runner, SceneObject& player) {
    auto animator = makeRunnerAnimator();
    SceneObject& holder = child("Characters", player, Vec3(0.f));
    holder.addComponent<CrashRest>().runner = &runner;
    runner.playerMaterial = Material::make(Vec4(1.f));
    runner.playerMaterial->name = "Runner";
    for (const CharacterLook& look : characterLooks()) {
        runner.playerTextures.push_back(makePaletteTexture(look.palette));
        SceneObject& figure =
            buildCharacterModel(look.name, holder, look.build, runner.playerMaterial);
        figure.addComponent<Animator>(animator);
        figure.setActive(false);  // the runner shows the chosen one when it starts
        runner.playerMesh.emplace_back(&figure);
    }
    // Gives the material a texture from the start. Taking the front needs at least one look in the
    // list.
    runner.playerMaterial->setMainTexture(runner.playerTextures.front());
}

void addPowerVisuals(PlayerController_QLMTone& runner, SceneObject& player, int chosen) {
    auto index = static_cast<std::size_t>(chosen);
    // The cast turns a negative choice into a huge unsigned number, so this one test catches both
    // ends: with six figures, -1 and 6 both fall back to figure 0.
    if (index >= runner.playerMesh.size()) index = 0;
    SceneObject& figure = *runner.playerMesh[index];
    // The pack and shoes hang on the chosen figure's own joints, so they follow its pose. If the
    // runner showed a different index, they would be attached to a figure that is switched off.
    runner.powerObj_JetPack = &jetPack(*partOf(figure, rig::kBody));
    runner.shoe1 = &jumpShoe("Shoe.L", *partOf(figure, rig::kShinL));
    runner.shoe2 = &jumpShoe("Shoe.R", *partOf(figure, rig::kShinR));
    runner.powerObj_Magnet = &magnet(player);
    runner.PForJet = &blobShadow(player);
}

// Death and star are handed over as inactive objects, to be switched on whole. The coin effect
// stays active and is handed over as its component, because it is replayed for each coin.
void addEffects(PlayerController_QLMTone& runner, SceneObject& player) {
    SceneObject& death =
        effect("DeathParticle", player, {0.f, 1.f, 0.3f}, ParticlePresets::deathBurst());
    death.setActive(false);
    runner.deathparticle = &death;
    ParticleSettings stars = ParticlePresets::star();
    stars.looping = true;  // glitters for as long as the multiplier runs
    stars.rate = 12.f;
    SceneObject& star = effect("StarParticle", player, {0.f, 1.2f, 0.f}, stars);
    star.setActive(false);
    runner.Starparticle = &star;
    ParticleSettings sparkle = ParticlePresets::coinSparkle();
    sparkle.playOnEnable = false;  // played at each coin
    runner.coinParticle =
        effect("CoinParticle", player, {0.f, 1.1f, 0.6f}, sparkle).getComponent<ParticleEffect>();
}

void applyTuning(PlayerController_QLMTone& runner, const RunnerTuning& t) {
    runner.TopSpeed = t.TopSpeed;
    runner.increaseSpeedTime = t.increaseSpeedTime;
    runner.gravity = t.gravity;
    runner.laneShiftSpeed = t.laneShiftSpeed;
    runner.tilt = t.tilt;
    runner.flySpeed = t.flySpeed;
    runner.LanesPositions.assign(kLaneX.begin(), kLaneX.end());
    // The starting lane belongs with the start position in buildRunner, kLaneX[1]; change the two
    // together.
    runner.currentLane = PlayerController_QLMTone::PlayerLane::two;
    runner.lastLane = runner.currentLane;
    runner.StandingHeight = RunnerShape::kStandingHeight;
    runner.DownHeight = RunnerShape::kDownHeight;
    // Each centre is half its height, 0.9 standing and 0.45 down, so both capsules rest on the
    // object's origin. Ducking lowers the top and leaves the feet where they are.
    runner.StandingPosition = {0.f, RunnerShape::kStandingHeight / 2.f, 0.f};
    runner.DownPosistion = {0.f, RunnerShape::kDownHeight / 2.f, 0.f};
}

}  // namespace

// The component and the tuning come first because the later helpers write into the controller. The
// returned struct holds plain pointers and frees nothing.
RunnerRig buildRunner(const RunnerTuning& tuning, int chosenCharacter) {
    SceneObject& player = SceneObject::create("Player");
    player.setTag("Player");
    player.transform().setPosition({kLaneX[1], 0.02f, 0.f});
    player.addComponent<CharacterController>(RunnerShape::kRadius, RunnerShape::kStandingHeight,
                                             Vec3{0.f, RunnerShape::kStandingHeight / 2.f, 0.f});
    auto& runner = player.addComponent<PlayerController_QLMTone>();
    applyTuning(runner, tuning);
    SceneObject& probe = child("ObstacleProbe", player, {0.f, RunnerShape::kProbeHeight, 0.f});
    runner.ObstacleCheck = &probe.addComponent<PlayerObstacleCheck_QLMTone>();
    addCharacters(runner, player);
    // Must follow addCharacters: before it playerMesh is empty, and even the fallback to index 0
    // would have no figure to reach.
    addPowerVisuals(runner, player, chosenCharacter);
    addEffects(runner, player);
    return {&player, &runner};
}

// Uses two levels: the outer object tracks the player, and the figure inside it moves relative to
// that. The controller sits on the outer object and gets the figure's transform and animator to
// drive.
SceneObject& buildPursuer(SceneObject& player) {
    SceneObject& follow = SceneObject::create("PursuerTrack");
    follow.addComponent<RunnerFollower>().target = &player.transform();
    const CharacterLook look = pursuerLook();
    // The pursuer has a material of its own, so swapping the texture on the runner's shared
    // material does not recolour it.
    auto material = Material::make(Vec4(1.f), makePaletteTexture(look.palette));
    SceneObject& figure = buildCharacterModel("Pursuer", follow, look.build, material);
    figure.transform().setLocalPosition({0.f, 0.f, PlayerEnemyController::kRestZ});
    auto& animator = figure.addComponent<Animator>(makePursuerAnimator());
    auto& enemy = follow.addComponent<PlayerEnemyController>();
    enemy.enemy = &figure.transform();
    enemy.enemyAnims = &animator;
    return follow;
}

}  // namespace dl
