/*
 * Builds the recipes for the power-ups the runner can collect and for the box that hides them. The
 * mesh functions merge coloured primitives into one mesh per shape, lookOf pairs a shape with its
 * material, and buildPowerUp assembles the object: halo and trigger on the root, spinning model on
 * a child. all wraps buildPowerUp in one Template per kind and appends the box, which calls the
 * same buildPowerUp with itself as parent. The recipes hold the kit by shared pointer, so it lives
 * as long as they do, and their clones share the function-local static meshes.
 */
#include "scenes/world/PowerUpTemplates.h"

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "scenes/world/ContentBits.h"
#include "scenes/world/Palette.h"
#include "track/Destroyer.h"
#include "track/RandomPowerUpSelect.h"
#include "track/rotate.h"

namespace dl {

namespace {

using namespace palette;

// This order is used twice: for the templates all() returns and for the entries of the box's
// powerUps list.
constexpr PowerUpKind kKinds[] = {PowerUpKind::Magnet, PowerUpKind::Multiplier,
                                  PowerUpKind::FlyMode, PowerUpKind::JumpMode};

// The torus lies flat by default, as on the pedestal, so it is turned 90 degrees about x to stand
// upright. The steel blocks sit on the ring's own radius, x = ±0.45, and cover its lower sides.
MeshPtr magnetMesh() {
    MeshBuilder b;
    b.add(Primitives::torus(0.45f, 0.16f, 16, 8), {0.f, 0.2f, 0.f}, {90.f, 0.f, 0.f}, Vec3(1.f),
          kWarningRed);
    for (float x : {-0.45f, 0.45f})
        b.add(Primitives::box({0.3f, 0.35f, 0.32f}), {x, -0.2f, 0.f}, Vec3(0.f), Vec3(1.f), kSteel);
    return std::move(b).share();
}

// The cones are turned 180 degrees so that they point down below the two tanks.
MeshPtr jetPackMesh() {
    MeshBuilder b;
    for (float x : {-0.28f, 0.28f}) {
        b.add(Primitives::capsule(0.24f, 1.f, 12), {x, 0.f, 0.f}, Vec3(0.f), Vec3(1.f), kSteel);
        b.add(Primitives::cone(0.2f, 0.35f, 10), {x, -0.65f, 0.f}, {180.f, 0.f, 0.f}, Vec3(1.f),
              kWarningRed);
    }
    b.add(Primitives::box({0.4f, 0.7f, 0.2f}), {0.f, 0.f, 0.15f}, Vec3(0.f), Vec3(1.f), kIron);
    return std::move(b).share();
}

// The parts overlap slightly so that no gap shows: the foot spans y -0.35 to -0.05, the ankle
// block starts at -0.1 and the sole's top is at -0.33.
MeshPtr shoeMesh() {
    MeshBuilder b;
    b.add(Primitives::box({0.45f, 0.3f, 0.9f}), {0.f, -0.2f, 0.1f}, Vec3(0.f), Vec3(1.f),
          kPadGreen);
    b.add(Primitives::box({0.45f, 0.5f, 0.35f}), {0.f, 0.15f, -0.15f}, Vec3(0.f), Vec3(1.f),
          kPadGreen);
    b.add(Primitives::box({0.5f, 0.1f, 1.f}), {0.f, -0.38f, 0.1f}, Vec3(0.f), Vec3(1.f),
          kWarningWhite);
    // Rolling the cones by -90 degrees about z points them along +x, so they stick out of one side
    // of the shoe only.
    for (float z : {-0.25f, 0.2f})
        b.add(Primitives::cone(0.12f, 0.3f, 6), {0.3f, -0.1f, z}, {0.f, 0.f, -90.f}, Vec3(1.f),
              kWarningWhite);
    return std::move(b).share();
}

// A bare quad without vertex colours from the palette: the picture comes from the kit's
// multiplierBadge material, which is double-sided, so the badge still shows when its spin turns
// the back to the camera.
MeshPtr badgeMesh() {
    return std::make_shared<Mesh>(Primitives::quad(1.2f, 0.7f));
}

// Modelled below its origin: the plinth spans y -2 to -1.8, so the box's root has to stand 2 units
// above the ground. That leaves the origin, where the hidden power-ups wait, in the open space
// between the posts.
MeshPtr pedestalMesh() {
    MeshBuilder b;
    b.add(Primitives::cylinder(1.f, 0.2f, 20), {0.f, -1.9f, 0.f}, Vec3(0.f), Vec3(1.f), kDarkStone);
    b.add(Primitives::torus(0.9f, 0.08f, 20, 6), {0.f, -1.75f, 0.f}, Vec3(0.f), Vec3(1.f), kGold);
    // Four posts at quarter turns on a circle of radius 0.95; 0 degrees gives x = 0.95, z = 0, and
    // 90 degrees gives x = 0, z = 0.95.
    for (float a : {0.f, 90.f, 180.f, 270.f})
        b.add(Primitives::box({0.12f, 1.9f, 0.12f}),
              Vec3(0.95f * glm::cos(glm::radians(a)), -0.9f, 0.95f * glm::sin(glm::radians(a))),
              Vec3(0.f), Vec3(1.f), kGold);
    return std::move(b).share();
}

struct PowerUpLook {
    MeshPtr mesh;
    MaterialPtr material;
};

// The first call makes all four meshes, whichever kind is asked for; later calls only hand out the
// shared pointers. The materials are taken from the kit passed in, so they are not tied to the
// first kit seen.
PowerUpLook lookOf(const WorldKit& kit, PowerUpKind kind) {
    static const MeshPtr magnet = magnetMesh(), multiplier = badgeMesh(), jet = jetPackMesh(),
                         shoe = shoeMesh();
    switch (kind) {
        case PowerUpKind::Magnet:
            return {magnet, kit.props};
        case PowerUpKind::Multiplier:
            return {multiplier, kit.multiplierBadge};
        case PowerUpKind::FlyMode:
            return {jet, kit.props};
        case PowerUpKind::JumpMode:
            return {shoe, kit.props};
    }
    // Reached only by a value outside the enum; it falls back to the magnet, as tagOf does, so
    // look and tag still agree.
    return {magnet, kit.props};
}

}  // namespace

// The result serves as object name, tag and template name. It is a string literal, so the pointer
// stays valid for the whole run of the program.
const char* PowerUpTemplates::tagOf(PowerUpKind kind) {
    switch (kind) {
        case PowerUpKind::Magnet:
            return "Magnet";
        case PowerUpKind::Multiplier:
            return "Multiplier";
        case PowerUpKind::FlyMode:
            return "FlyMode";
        case PowerUpKind::JumpMode:
            return "JumpMode";
    }
    return "Magnet";
}

// With a parent the power-up becomes its child; with nullptr it becomes a scene root, which is
// what the templates need.
SceneObject& PowerUpTemplates::buildPowerUp(SceneObject* parent, const WorldKit& kit,
                                            PowerUpKind kind) {
    SceneObject& power =
        parent ? content::child(*parent, tagOf(kind)) : SceneObject::create(tagOf(kind));
    power.setTag(tagOf(kind));
    content::triggerBox(power, Vec3(2.f));
    content::draw(power, kit.bigHalo, kit.additive);
    power.addComponent<Destroyer>();
    // The model is a separate child so that the spin added below turns it alone and leaves the
    // halo and the trigger box on the root still.
    SceneObject& model = content::child(power, "Model");
    PowerUpLook look = lookOf(kit, kind);
    content::draw(model, look.mesh, look.material);
    model.addComponent<rotate>().rotation = {0.f, 140.f, 0.f};
    return power;
}

std::vector<Template> PowerUpTemplates::all(const WorldKitPtr& kit) {
    std::vector<Template> templates;
    for (PowerUpKind kind : kKinds)
        templates.emplace_back(tagOf(kind), [kit, kind]() -> SceneObject& {
            return buildPowerUp(nullptr, *kit, kind);
        });
    // The box has to stay last: makeWorldContent takes powerUps.back() as the random power-up box.
    templates.push_back(box(kit));
    return templates;
}

// The hidden power-ups wait inactive at the box's centre; the one released becomes a scene
// root where it stands.
Template PowerUpTemplates::box(const WorldKitPtr& kit) {
    // Static storage lets the lambda use the mesh without capturing it, and one pedestal serves
    // all clones.
    static const MeshPtr pedestal = pedestalMesh();
    return Template("RandomPowerUp", [kit]() -> SceneObject& {
        SceneObject& box = SceneObject::create("RandomPowerUp");
        content::draw(box, pedestal, kit->props);
        box.addComponent<Destroyer>();
        auto& select = box.addComponent<RandomPowerUpSelect>();
        for (PowerUpKind kind : kKinds) {
            SceneObject& hidden = buildPowerUp(&box, *kit, kind);
            // Switched off once fully built, so the box shows only its pedestal until one of them
            // is released.
            hidden.setActive(false);
            select.powerUps.emplace_back(&hidden);
        }
        return box;
    });
}

}  // namespace dl
