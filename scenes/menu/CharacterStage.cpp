#include "scenes/menu/CharacterStage.h"

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/ProceduralTextures.h"
#include "menus/StageGreeter.h"
#include "scenes/shared/CharacterLooks.h"
#include "scenes/shared/RigPose.h"
#include "scenes/world/ContentBits.h"
#include "scenes/world/Palette.h"

namespace dl {
namespace {

// Far enough from the backdrop's track that neither camera ever sees the other's set.
constexpr Vec3 kStageOrigin{1000.f, 0.f, 0.f};
constexpr float kSpacing = 3.2f;  // between two characters along x
constexpr float kPedestalHeight = 0.32f;
constexpr float kPedestalRadius = 0.78f;
constexpr float kPoolRadius = 0.7f;   // the light on the pedestal's top, inside its gold rim
constexpr float kBeamRadius = 0.86f;  // the spotlight's cone where it meets the pedestal
// The camera stands on the negative z side and looks along positive z. With a pitch of 6 degrees
// its line of sight drops about 0.95 over the 9 units to the pedestal, so it meets the figure at a
// height of about 1.05. Change the offset and the pitch together to keep the figure framed.
constexpr Vec3 kCameraOffset{0.f, 2.f, -9.f};  // from a character's pedestal
constexpr float kCameraPitch = 6.f;            // degrees down
constexpr float kWallZ = 5.f;
// 180 would face the camera squarely; 168 turns the figure 12 degrees aside.
constexpr float kFacing = 168.f;  // the figures face the camera, turned a little to one side

SceneObject& child(const std::string& name, SceneObject& parent, const Vec3& at) {
    return content::child(parent, name, at);
}

SceneObject& prop(const std::string& name, SceneObject& parent, const Vec3& at, MeshPtr mesh,
                  MaterialPtr material) {
    SceneObject& o = child(name, parent, at);
    content::draw(o, std::move(mesh), std::move(material));
    return o;
}

// The mesh with each vertex's colour multiplied by `colourAt` its texture coordinates: a
// gradient linear across the mesh's faces, drawn without reading a texture.
template <typename ColourAt>
Mesh shaded(Mesh mesh, ColourAt colourAt) {
    mesh.colours.resize(mesh.positions.size(), Vec4(1.f));
    for (std::size_t i = 0; i < mesh.colours.size() && i < mesh.uvs.size(); ++i)
        mesh.colours[i] *= colourAt(mesh.uvs[i]);
    mesh.changed();
    return mesh;
}

// Lit surfaces coloured by their vertices, as the worlds' props are.
MaterialPtr litMaterial() {
    return Material::make(Vec4(1.f));
}

// Unlit and free of fog, so the colour on screen comes from the texture and vertices alone.
// Without a texture the vertex colours show plain, as the rings use it.
MaterialPtr glowMaterial(BlendMode blend, TexturePtr texture = nullptr) {
    auto m = Material::make(Vec4(1.f), std::move(texture));
    m->unlit = true;
    m->fog = false;
    m->blend = blend;
    return m;
}

// The idle stance all six hold on the stage, breathing, and a wave when the camera arrives.
std::shared_ptr<const AnimatorController> stageAnimator() {
    // breath is how far the hips sink, and it also tips the head: 0.018 gives a pitch of -4 + 1.08
    // = -2.92 degrees. The legs stay slightly apart, so the stance is not symmetrical.
    auto stand = [](float breath, float spread) {
        LimbPose p;
        p.hipHeight = rig::kHipHeight - breath;
        p.headPitch = -4.f + breath * 60.f;
        p.armSpread = spread;
        p.armL = -6.f;
        p.armR = -4.f;
        p.legL = -3.f;
        p.legR = 4.f;
        return p;
    };
    // Builds on the standing pose and changes the right arm and the head. Swinging lift between 0
    // and 25 moves the arm between -150 and -175 degrees, which makes the wave.
    auto wave = [&](float lift) {
        LimbPose p = stand(0.f, 14.f);
        p.armR = -150.f - lift;
        p.headPitch = -10.f;
        return p;
    };
    auto c = std::make_shared<AnimatorController>();
    c->addTrigger("Greet");
    // A looping clip: its first and last keys are the same pose, so there is no jump when it
    // starts again.
    const int idle = c->addState(
        0, "Idle",
        poseClip("Idle", 2.4f, true,
                 {{0.f, stand(0.f, 10.f)}, {1.2f, stand(0.018f, 13.f)}, {2.4f, stand(0.f, 10.f)}}));
    // Begins and ends on the idle clip's first pose, which keeps the blends into and out of it
    // small.
    const int greet = c->addState(0, "Greet",
                                  poseClip("Greet", 1.1f, false,
                                           {{0.f, stand(0.f, 10.f)},
                                            {0.25f, wave(0.f)},
                                            {0.45f, wave(25.f)},
                                            {0.65f, wave(0.f)},
                                            {0.85f, wave(25.f)},
                                            {1.1f, stand(0.f, 10.f)}}));
    c->addTransition(0, idle, greet).when("Greet").duration(0.12f);
    // The wave plays to its end before the return to idle begins; no trigger is needed for this
    // way back.
    c->addTransition(0, greet, idle).exitTime(1.f).duration(0.2f);
    // Lets a new Greet restart the wave while one is still playing, instead of waiting for the
    // figure to come back to idle.
    c->addTransition(0, greet, greet).when("Greet").duration(0.12f);
    return c;
}

// The floor, the back wall with its pillars, and a banner in each character's colours.
void buildSet(SceneObject& root, const std::vector<CharacterLook>& looks) {
    const float width = kSpacing * static_cast<float>(looks.size() + 3);
    const float centre = kSpacing * static_cast<float>(looks.size() - 1) * 0.5f;
    MeshBuilder floor;
    floor.add(Primitives::plane(width, 16.f), {centre, 0.f, 2.f}, {});
    auto tiles = Material::make(Vec4(1.f), ProceduralTextures::checker({0.2f, 0.17f, 0.27f, 1.f},
                                                                       {0.15f, 0.13f, 0.21f, 1.f}));
    tiles->setTextureScale(Material::kMainTexture, {width / 4.f, 4.f});
    prop("Floor", root, Vec3(0.f), floor.share(), tiles);

    MeshBuilder wall;
    for (std::size_t i = 0; i <= looks.size(); ++i) {
        const float x = kSpacing * (static_cast<float>(i) - 0.5f);
        wall.add(Primitives::cylinder(0.26f, 6.f, 12), {x, 3.f, kWallZ}, {}, Vec3(1.f),
                 palette::kStone);
        wall.add(Primitives::box({0.7f, 0.3f, 0.7f}), {x, 0.15f, kWallZ}, {}, Vec3(1.f),
                 palette::kDarkStone);
        wall.add(Primitives::box({0.7f, 0.3f, 0.7f}), {x, 6.05f, kWallZ}, {}, Vec3(1.f),
                 palette::kDarkStone);
    }
    for (std::size_t i = 0; i < looks.size(); ++i) {
        const CharacterPalette& p = looks[i].palette;
        const float x = kSpacing * static_cast<float>(i);
        // Deep shades of the character's colours: a backdrop, under the screen's headings.
        const Vec4 banner(Vec3(p.shirt) * 0.42f, 1.f);
        wall.add(Primitives::box({1.6f, 3.f, 0.06f}), {x, 4.2f, kWallZ + 0.2f}, {}, Vec3(1.f),
                 banner);
        wall.add(Primitives::box({1.8f, 0.1f, 0.12f}), {x, 5.7f, kWallZ + 0.18f}, {}, Vec3(1.f),
                 palette::kGold);
    }
    prop("Wall", root, Vec3(0.f), wall.share(), litMaterial());

    const Vec4 dusk{0.36f, 0.2f, 0.46f, 1.f}, night{0.06f, 0.08f, 0.22f, 1.f};
    auto skyMesh = shaded(Primitives::quad(width * 1.5f, 16.f),
                          [&](Vec2 uv) { return glm::mix(dusk, night, uv.y); });
    SceneObject& back = prop("Sky", root, {centre, 5.f, kWallZ + 1.5f},
                             std::make_shared<Mesh>(std::move(skyMesh)),
                             glowMaterial(BlendMode::Opaque));
    back.transform().setLocalEulerAngles({0.f, 180.f, 0.f});
}

// A pedestal with a gold rim, a ring glowing in the character's accent colour, a pool of
// light on its top and the beam of a spotlight from above. The pool and the beam fade by their
// vertex colours, and the beam shows its outside only: large see-through surfaces are what a
// software renderer pays most for on this screen.
struct StageMaterials {
    // One set serves all the stands. What differs between characters is in the vertex colours of
    // the meshes, so changing one of these materials changes every pedestal.
    MaterialPtr lit, glow, pool, beam;
};

StageMaterials stageMaterials() {
    return {litMaterial(), glowMaterial(BlendMode::Opaque), glowMaterial(BlendMode::Additive),
            glowMaterial(BlendMode::Additive)};
}

void buildPedestal(SceneObject& stand, const CharacterPalette& look, const StageMaterials& m) {
    MeshBuilder base;
    base.add(Primitives::cylinder(kPedestalRadius, kPedestalHeight, 28),
             {0.f, kPedestalHeight * 0.5f, 0.f}, {}, Vec3(1.f), palette::kDarkStone);
    base.add(Primitives::torus(kPedestalRadius, 0.04f, 36, 6), {0.f, kPedestalHeight, 0.f}, {},
             Vec3(1.f), palette::kGold);
    prop("Pedestal", stand, Vec3(0.f), base.share(), m.lit);

    MeshBuilder ring;
    ring.add(Primitives::torus(kPedestalRadius + 0.12f, 0.035f, 36, 6), {0.f, 0.04f, 0.f}, {},
             Vec3(1.f), look.accent);
    prop("Ring", stand, Vec3(0.f), ring.share(), m.glow);

    const Vec4 white(1.f), clear(1.f, 1.f, 1.f, 0.f);
    MeshBuilder pool;
    const Mesh disc = shaded(Primitives::disc(kPoolRadius, 28), [&](Vec2 uv) {
        return glm::mix(white, clear, std::min(1.f, glm::length(uv * 2.f - 1.f)));
    });
    pool.add(disc, {0.f, kPedestalHeight + 0.01f, 0.f}, {}, Vec3(1.f), {1.f, 0.95f, 0.85f, 0.3f});
    prop("LightPool", stand, Vec3(0.f), pool.share(), m.pool);
    MeshBuilder beam;
    // Bright at the pedestal, gone at the lamp; one side drawn, so twice the old alpha.
    const Mesh cone = shaded(Primitives::cone(kBeamRadius, 6.2f, 28),
                             [&](Vec2 uv) { return glm::mix(white, clear, uv.y); });
    beam.add(cone, {0.f, 3.1f, 0.f}, {}, Vec3(1.f), {1.f, 0.9f, 0.65f, 0.17f});
    prop("Spotlight", stand, {0.f, kPedestalHeight, 0.f}, beam.share(), m.beam);
}

// Each figure gets its own material, since its palette texture holds that character's colours,
// while the animator controller is shared. The figure's feet are placed at the height of the
// pedestal's top.
SceneObject& buildFigure(SceneObject& stand, const CharacterLook& look, int index,
                         const std::shared_ptr<const AnimatorController>& animator) {
    auto material = Material::make(Vec4(1.f), makePaletteTexture(look.palette));
    SceneObject& figure = buildCharacterModel(look.name, stand, look.build, material);
    figure.transform().setLocalPosition({0.f, kPedestalHeight, 0.f});
    figure.transform().setLocalEulerAngles({0.f, kFacing, 0.f});
    auto& poser = figure.addComponent<Animator>(animator);
    // Out of step with each other, so the row does not breathe as one.
    poser.setSpeed(0.9f + 0.04f * static_cast<float>(index));
    return figure;
}

Transform& buildCamera(SceneObject& root, const Vec3& at) {
    SceneObject& eye = child("StageCamera", root, at);
    eye.transform().setLocalEulerAngles({kCameraPitch, 0.f, 0.f});
    auto& camera = eye.addComponent<Camera>();
    camera.fieldOfView = 36.f;
    camera.nearClip = 0.5f;
    // Enough to take in the sky, 15.5 units in front of the camera, yet far short of the 1000
    // units to the backdrop's track.
    camera.farClip = 40.f;
    camera.depth = 1.f;  // over the backdrop's, should both ever draw
    camera.clearColour = {0.04f, 0.04f, 0.1f, 1.f};
    return eye.transform();
}

}  // namespace

CharacterStage buildCharacterStage() {
    CharacterStage stage;
    SceneObject& root = SceneObject::create("CharacterStage");
    root.transform().setPosition(kStageOrigin);
    stage.root = &root;
    const auto& looks = characterLooks();
    buildSet(root, looks);

    const StageMaterials materials = stageMaterials();
    const auto animator = stageAnimator();
    // Added before the loop, which fills its list with the figures' animators in character order.
    auto& greeter = root.addComponent<StageGreeter>();
    for (std::size_t i = 0; i < looks.size(); ++i) {
        const float x = kSpacing * static_cast<float>(i);
        SceneObject& stand = child("Stand" + std::to_string(i), root, {x, 0.f, 0.f});
        buildPedestal(stand, looks[i].palette, materials);
        SceneObject& figure = buildFigure(stand, looks[i], static_cast<int>(i), animator);
        // The three lists grow together in one pass, so the same index means the same character in
        // each. Skipping an entry in one of them would pair a figure with another's camera
        // position.
        stage.figures.push_back(&figure);
        greeter.figures.emplace_back(figure.getComponent<Animator>());
        // Relative to the root, not to the world, because the camera is a child of the root. Code
        // that moves the camera must set its local position.
        stage.cameraPositions.push_back(Vec3{x, 0.f, 0.f} + kCameraOffset);
    }
    // The camera starts at the first character, so there must be at least one look.
    stage.camera = &buildCamera(root, stage.cameraPositions.front());
    return stage;
}

}  // namespace dl
