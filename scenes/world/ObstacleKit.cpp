#include "scenes/world/ObstacleKit.h"

#include "engine/animation/AnimationClip.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Primitives.h"
#include "scenes/world/Palette.h"

namespace dl {

namespace {

using namespace palette;

MeshPtr barrelMesh() {
    MeshBuilder b;
    b.add(Primitives::cylinder(0.5f, 1.2f, 14), {0.f, 0.6f, 0.f}, Vec3(0.f), Vec3(1.f), kWood);
    for (float y : {0.2f, 1.0f})
        b.add(Primitives::cylinder(0.52f, 0.08f, 14), {0.f, y, 0.f}, Vec3(0.f), Vec3(1.f), kIron);
    return std::move(b).share();
}

MeshPtr potMesh() {
    MeshBuilder b;
    b.add(Primitives::sphere(0.5f, 8, 14), {0.f, 0.55f, 0.f}, Vec3(0.f), {1.f, 1.1f, 1.f}, kClay);
    b.add(Primitives::cylinder(0.22f, 0.35f, 12), {0.f, 1.15f, 0.f}, Vec3(0.f), Vec3(1.f), kClay);
    b.add(Primitives::torus(0.24f, 0.06f, 12, 6), {0.f, 1.32f, 0.f}, Vec3(0.f), Vec3(1.f),
          kClay * Vec4(0.8f, 0.8f, 0.8f, 1.f));
    return std::move(b).share();
}

// A giant sword planted point down in the lane, crossguard and grip above it.
MeshPtr swordMesh() {
    const Vec4 blade{0.72f, 0.74f, 0.8f, 1.f};
    MeshBuilder b;
    b.add(Primitives::box({0.6f, 2.2f, 0.12f}), {0.f, 1.3f, 0.f}, Vec3(0.f), Vec3(1.f), blade);
    b.add(Primitives::box({0.12f, 2.2f, 0.14f}), {0.f, 1.3f, 0.f}, Vec3(0.f), Vec3(1.f), kIron);
    b.add(Primitives::cone(0.3f, 0.5f, 4), {0.f, 0.2f, 0.f}, {180.f, 45.f, 0.f}, {1.f, 1.f, 0.25f},
          blade);
    b.add(Primitives::box({1.7f, 0.22f, 0.3f}), {0.f, 2.5f, 0.f}, Vec3(0.f), Vec3(1.f), kGold);
    b.add(Primitives::cylinder(0.12f, 0.7f, 8), {0.f, 2.95f, 0.f}, Vec3(0.f), Vec3(1.f), kBark);
    b.add(Primitives::sphere(0.18f, 6, 10), {0.f, 3.35f, 0.f}, Vec3(0.f), Vec3(1.f), kGold);
    return std::move(b).share();
}

// Both pieces that drive at the runner stay low enough to be jumped: they travel on through
// the groups placed before them, where the other lanes may well be shut.
MeshPtr logSledMesh() {
    MeshBuilder b;
    b.add(Primitives::box({2.f, 0.12f, 1.f}), {0.f, 0.06f, 0.f}, Vec3(0.f), Vec3(1.f), kIron);
    b.add(Primitives::cylinder(0.33f, 2.f, 12), {0.f, 0.45f, 0.f}, {0.f, 0.f, 90.f}, Vec3(1.f),
          kBark);
    for (float x : {-1.f, 1.f})
        b.add(Primitives::cylinder(0.3f, 0.04f, 12), {x * 1.01f, 0.45f, 0.f}, {0.f, 0.f, 90.f},
              Vec3(1.f), kWood);
    b.add(Primitives::box({2.04f, 0.1f, 0.1f}), {0.f, 0.2f, -0.5f}, Vec3(0.f), Vec3(1.f),
          kWarningRed);
    return std::move(b).share();
}

MeshPtr cartBodyMesh() {
    MeshBuilder b;
    b.add(Primitives::box({2.f, 0.2f, 2.6f}), {0.f, 0.4f, 0.f}, Vec3(0.f), Vec3(1.f), kWood);
    b.add(Primitives::box({0.9f, 0.3f, 1.1f}), {-0.45f, 0.65f, -0.6f}, {0.f, 6.f, 0.f}, Vec3(1.f),
          kClay);
    b.add(Primitives::box({0.8f, 0.3f, 0.9f}), {0.5f, 0.65f, 0.7f}, {0.f, -9.f, 0.f}, Vec3(1.f),
          kWood * Vec4(0.8f, 0.8f, 0.8f, 1.f));
    b.add(Primitives::box({2.06f, 0.08f, 2.66f}), {0.f, 0.29f, 0.f}, Vec3(0.f), Vec3(1.f), kIron);
    return std::move(b).share();
}

MeshPtr wheelMesh() {
    MeshBuilder b;
    b.add(Primitives::cylinder(0.25f, 0.16f, 12), Vec3(0.f), {90.f, 0.f, 0.f}, Vec3(1.f), kIron);
    b.add(Primitives::box({0.4f, 0.07f, 0.18f}), Vec3(0.f), Vec3(0.f), Vec3(1.f), kWood);
    return std::move(b).share();
}

MeshPtr padBaseMesh() {
    MeshBuilder b;
    b.add(Primitives::cylinder(0.85f, 0.18f, 18), {0.f, 0.09f, 0.f}, Vec3(0.f), Vec3(1.f), kIron);
    b.add(Primitives::cylinder(0.25f, 0.3f, 10), {0.f, 0.3f, 0.f}, Vec3(0.f), Vec3(1.f), kSteel);
    return std::move(b).share();
}

MeshPtr padSpringMesh() {
    MeshBuilder b;
    b.add(Primitives::cylinder(0.75f, 0.12f, 18), Vec3(0.f), Vec3(0.f), Vec3(1.f), kPadGreen);
    b.add(Primitives::torus(0.6f, 0.05f, 18, 6), {0.f, 0.07f, 0.f}, Vec3(0.f), Vec3(1.f),
          kWarningWhite);
    return std::move(b).share();
}

// Rest, then a quick squash-and-stretch of the plate when the pad fires.
std::shared_ptr<const AnimatorController> padController() {
    auto bounce = std::make_shared<AnimationClip>("PadBounce", 0.45f, false);
    // The curves find their target by the child name "Spring" and start and end at y 0.45, the
    // height at which the pad's builder places that child. Change the two together, or the plate
    // jumps when the clip starts.
    bounce->addCurve("Spring", "localPosition.y",
                     {{0.f, 0.45f}, {0.08f, 0.2f}, {0.2f, 1.1f}, {0.45f, 0.45f}});
    bounce->addCurve("Spring", "localScale.y",
                     {{0.f, 1.f}, {0.08f, 0.5f}, {0.2f, 1.6f}, {0.45f, 1.f}});
    auto c = std::make_shared<AnimatorController>();
    c->addTrigger("DoubleJumpTrigger");
    int idle = c->addState(0, "Idle");
    int fire = c->addState(0, "Bounce", bounce);
    c->addTransition(0, idle, fire).when("DoubleJumpTrigger").duration(0.f);
    // Returns to rest once the whole clip has run, so the next trigger finds the pad in Idle
    // again.
    c->addTransition(0, fire, idle).exitTime(1.f).duration(0.f);
    return c;
}

}  // namespace

// The world kit must not be null: the group and piece builders read their materials through it.
ObstacleKitPtr makeObstacleKit(WorldKitPtr world) {
    auto kit = std::make_shared<ObstacleKit>();
    kit->world = std::move(world);
    kit->barrel = barrelMesh();
    kit->pot = potMesh();
    kit->sword = swordMesh();
    kit->logSled = logSledMesh();
    kit->cartBody = cartBodyMesh();
    kit->wheel = wheelMesh();
    kit->padBase = padBaseMesh();
    kit->padSpring = padSpringMesh();
    kit->padAnimator = padController();
    return kit;
}

}  // namespace dl
