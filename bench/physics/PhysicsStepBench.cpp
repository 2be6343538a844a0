#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSubsystem.h"

namespace {

using dl::Vec3;

constexpr float kCoinLane = 3.f;

// A stretch of track: ground slabs every 55 units, solid props and obstacles over the three
// lanes, coins in the lane beside them, and the runner's speed in units per second.
struct Layout {
    float length;
    int obstacles;
    int coins;
    float speed;
};

// Like a run's: ~300 solids and ~100 coins over 3,000 units at 45 units per second.
constexpr Layout kRunLike{3000.f, 245, 100, 45.f};
// Denser: ~400 solids (slabs included) and 60 coins packed into 600 units at 40 per second.
constexpr Layout kDense{600.f, 389, 60, 40.f};

dl::SceneObject& box(const Vec3& at, const Vec3& size, bool trigger) {
    dl::SceneObject& o = dl::SceneObject::create("box");
    o.transform().setPosition(at);
    o.addComponent<dl::BoxCollider>(size).setTrigger(trigger);
    return o;
}

// A coin that would lie past the end of the stretch wraps round to its start.
void coin(Vec3 at, float length) {
    if (at.z > length - 10.f) at.z = std::fmod(at.z, length - 20.f) + 10.f;
    box(at, {1.f, 4.3f, 1.f}, true);
}

// The runner's work of one physics step: a move at full speed with gravity, the ground
// probe and the two side probes.
class Runner final : public dl::Behaviour {
  public:
    int hits = 0;
    bool collects = false;
    Layout layout{};

  protected:
    void onPhysicsStep() override {
        auto* c = getComponent<dl::CharacterController>();
        vy_ = c->isGrounded() ? 0.f : vy_ - 20.f * 0.02f;
        c->move(Vec3{0.f, vy_, layout.speed} * 0.02f);
        dl::RaycastHit hit;
        Vec3 p = transform().position();
        hits += dl::Physics::raycast(p, {0.f, -1.f, 0.f}, hit, 5.f);
        hits += dl::Physics::raycast(p, {-1.f, 0.f, 0.f}, hit, 8.f);
        hits += dl::Physics::raycast(p, {1.f, 0.f, 0.f}, hit, 8.f);
    }
    // A picked coin goes, as in a run, and a new one appears further on.
    void onTriggerEnter(dl::Collider& other) override {
        if (!collects || other.object().isDestroying()) return;
        Vec3 at = other.transform().position();
        dl::SceneObject::destroy(&other.object());
        coin(at + Vec3{0.f, 0.f, layout.length / 2.f}, layout.length);
    }

  private:
    float vy_ = 0.f;
};

void buildTrack(const Layout& l) {
    for (float z = 0.f; z < l.length; z += 55.f)
        box({0.f, -0.5f, z + 27.5f}, {12.f, 1.f, 55.f}, false);
    const float obstacleGap = (l.length - 40.f) / static_cast<float>(l.obstacles);
    for (int i = 0; i < l.obstacles; ++i) {
        float z = 20.f + static_cast<float>(i) * obstacleGap;
        float lane = static_cast<float>(i % 3 - 1) * 2.f;
        box({lane, 1.f, z}, {1.5f, 2.f, 1.f}, false);
    }
    const float coinGap = (l.length - 40.f) / static_cast<float>(l.coins);
    for (int i = 0; i < l.coins; ++i)
        coin({kCoinLane, 1.f, 26.f + static_cast<float>(i) * coinGap}, l.length);
}

// One iteration is one physics step (the runner's move and probes plus the subsystem's
// step); the runner goes back to the start near the end of the stretch.
void runSteps(benchmark::State& state, const Layout& layout, bool collect) {
    dl::Log::setEcho(false);
    dl::PhysicsSubsystem physics;
    dl::Engine engine;
    engine.addSubsystem(physics);
    buildTrack(layout);
    // Beside the obstacles; the collecting runner follows the coins' lane.
    Vec3 start{collect ? kCoinLane : kCoinLane + 1.5f, 0.01f, 0.f};
    dl::SceneObject& runner = dl::SceneObject::create("runner");
    runner.transform().setPosition(start);
    runner.addComponent<dl::CharacterController>(0.5f, 2.f, Vec3{0.f, 1.f, 0.f});
    auto& r = runner.addComponent<Runner>();
    r.collects = collect;
    r.layout = layout;
    engine.frame(0.02f);
    for (auto _ : state) {
        if (runner.transform().position().z > layout.length - 20.f)
            runner.transform().setPosition(start);
        engine.frame(0.02f);  // exactly one physics step
    }
    state.counters["colliders"] = static_cast<double>(physics.colliderCount());
    benchmark::DoNotOptimize(r.hits);
}

void BM_RunLikeStep(benchmark::State& state) {
    runSteps(state, kRunLike, false);
}
// The same with a coin picked up about every 32nd step (0.64 s).
void BM_RunLikeStepCollecting(benchmark::State& state) {
    runSteps(state, kRunLike, true);
}
void BM_DenseTrackStep(benchmark::State& state) {
    runSteps(state, kDense, false);
}
// A coin picked up about every 12th step (0.24 s).
void BM_DenseTrackStepCollecting(benchmark::State& state) {
    runSteps(state, kDense, true);
}
BENCHMARK(BM_RunLikeStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RunLikeStepCollecting)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DenseTrackStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DenseTrackStepCollecting)->Unit(benchmark::kMicrosecond);

}  // namespace
