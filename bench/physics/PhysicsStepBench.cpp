#include <benchmark/benchmark.h>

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

constexpr float kTrack = 3000.f;
constexpr float kCoinLane = 3.f;

dl::SceneObject& box(const Vec3& at, const Vec3& size, bool trigger) {
    dl::SceneObject& o = dl::SceneObject::create("box");
    o.transform().setPosition(at);
    o.addComponent<dl::BoxCollider>(size).setTrigger(trigger);
    return o;
}

void coin(Vec3 at) {
    if (at.z > kTrack - 60.f) at.z -= kTrack - 100.f;
    box(at, {1.f, 4.3f, 1.f}, true);
}

// The runner's work of one physics step: a move at full speed with gravity, the ground
// probe and the two side probes.
class Runner final : public dl::Behaviour {
  public:
    int hits = 0;
    bool collects = false;

  protected:
    void onPhysicsStep() override {
        auto* c = getComponent<dl::CharacterController>();
        vy_ = c->isGrounded() ? 0.f : vy_ - 20.f * 0.02f;
        c->move(Vec3{0.f, vy_, 45.f} * 0.02f);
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
        coin(at + Vec3{0.f, 0.f, 1450.f});
    }

  private:
    float vy_ = 0.f;
};

// A stretch of track like a run's: ground slabs, ~300 solid props and obstacles over the
// lanes and ~100 coins, with a controller running at 45 units per second. One iteration is
// one physics step (the runner's move and probes plus the subsystem's step).
void runLikeSteps(benchmark::State& state, bool collect) {
    dl::Log::setEcho(false);
    dl::PhysicsSubsystem physics;
    dl::Engine engine;
    engine.addSubsystem(physics);
    for (float z = 0.f; z < kTrack; z += 55.f)
        box({0.f, -0.5f, z + 27.5f}, {12.f, 1.f, 55.f}, false);
    for (int i = 0; i < 245; ++i) {
        float z = 20.f + static_cast<float>(i) * 12.f;
        float lane = static_cast<float>(i % 3 - 1) * 2.f;
        box({lane, 1.f, z}, {1.5f, 2.f, 1.f}, false);
    }
    for (int i = 0; i < 100; ++i) coin({kCoinLane, 1.f, 26.f + static_cast<float>(i) * 29.f});
    // Beside the obstacles; the collecting runner follows the coins' lane.
    Vec3 start{collect ? kCoinLane : kCoinLane + 1.5f, 0.01f, 0.f};
    dl::SceneObject& runner = dl::SceneObject::create("runner");
    runner.transform().setPosition(start);
    runner.addComponent<dl::CharacterController>(0.5f, 2.f, Vec3{0.f, 1.f, 0.f});
    auto& r = runner.addComponent<Runner>();
    r.collects = collect;
    engine.frame(0.02f);
    for (auto _ : state) {
        if (runner.transform().position().z > kTrack - 50.f) runner.transform().setPosition(start);
        engine.frame(0.02f);  // exactly one physics step
    }
    state.counters["colliders"] = static_cast<double>(physics.colliderCount());
    benchmark::DoNotOptimize(r.hits);
}

void BM_RunLikeStep(benchmark::State& state) {
    runLikeSteps(state, false);
}
// The same with a coin picked up about every 32nd step (0.64 s).
void BM_RunLikeStepCollecting(benchmark::State& state) {
    runLikeSteps(state, true);
}
BENCHMARK(BM_RunLikeStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RunLikeStepCollecting)->Unit(benchmark::kMicrosecond);

}  // namespace
