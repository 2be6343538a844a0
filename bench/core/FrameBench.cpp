// A frame of the loop with many live objects and pending delayed calls: the bookkeeping the
// engine adds around the game's own work (passes over behaviours, the timer queue, flushes).
#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TimerQueue.h"
#include "engine/core/Transform.h"

namespace {

class Spinner : public dl::Behaviour {
  public:
    Spinner() { registerMethod("Tick", &Spinner::Tick); }
    void Tick() { ++ticks; }
    int ticks = 0;

  protected:
    void onPhysicsStep() override { angle += 2.f; }
    void onFrame() override { transform().setLocalPosition({0.f, 0.f, angle * 0.001f}); }

  private:
    float angle = 0.f;
};

void BM_FrameWith5000BehavioursAnd1000DelayedCalls(benchmark::State& state) {
    dl::Engine engine;
    std::vector<Spinner*> spinners;
    for (int i = 0; i < 5000; ++i)
        spinners.push_back(&dl::SceneObject::create("o").addComponent<Spinner>());
    engine.frame(dl::Engine::kHeadlessFrame);
    int next = 0;
    // Keep about 1,000 calls pending: each frame adds as many as fall due.
    for (int i = 0; i < 1000; ++i)
        spinners[static_cast<size_t>(i)]->invoke("Tick", 0.5f + 0.001f * static_cast<float>(i));
    for (auto _ : state) {
        for (int k = 0; k < 17; ++k)
            spinners[static_cast<size_t>(next++ % 5000)]->invoke("Tick", 1.f);
        engine.frame(dl::Engine::kHeadlessFrame);
    }
    state.counters["pending_calls"] = static_cast<double>(engine.timers().size());
}
BENCHMARK(BM_FrameWith5000BehavioursAnd1000DelayedCalls)->Unit(benchmark::kMicrosecond);

void BM_CloneAndDestroy100ObjectsPerFrame(benchmark::State& state) {
    dl::Engine engine;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            dl::SceneObject& o = dl::SceneObject::create("coin");
            o.addComponent<Spinner>();
            dl::SceneObject::destroy(&o, 0.5f);
        }
        engine.frame(dl::Engine::kHeadlessFrame);
    }
}
BENCHMARK(BM_CloneAndDestroy100ObjectsPerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
