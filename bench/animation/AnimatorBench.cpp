#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorInstance.h"

namespace {

// A character-sized machine: five states of 30 curves each (ten bones, three channels),
// eight keys per curve, a quarter-second cross-fade on every change.
std::shared_ptr<const dl::AnimatorController> characterController() {
    auto c = std::make_shared<dl::AnimatorController>();
    const char* states[] = {"Run", "Jump", "Roll", "Down", "LeftTurn"};
    for (const char* s : states) c->addTrigger(s);
    for (const char* s : states) {
        auto clip = std::make_shared<dl::AnimationClip>(s, 1.0f, true);
        for (int bone = 0; bone < 10; ++bone) {
            for (const char* channel : {"localEuler.x", "localEuler.y", "localEuler.z"}) {
                std::vector<dl::Keyframe> keys;
                for (int k = 0; k < 8; ++k)
                    keys.push_back({k / 7.0f, static_cast<float>(k * bone)});
                clip->addCurve("Body/Bone" + std::to_string(bone), channel, std::move(keys));
            }
        }
        c->addState(0, s, clip);
    }
    for (int from = 0; from < 5; ++from) {
        for (int to = 0; to < 5; ++to) {
            if (from != to) c->addTransition(0, from, to).when(states[to]).duration(0.25f);
        }
    }
    return c;
}

// One frame of one animator, with a trigger every half second so that a cross-fade runs
// about half the time.
void BM_AnimatorFrame(benchmark::State& state) {
    dl::AnimatorInstance animator(characterController());
    const char* triggers[] = {"Jump", "Run", "Roll", "Run", "Down", "Run"};
    int frame = 0;
    for (auto _ : state) {
        if (frame % 30 == 0) animator.setTrigger(triggers[(frame / 30) % 6]);
        animator.update(1.0f / 60.0f);
        benchmark::DoNotOptimize(animator.pose().animated().data());
        ++frame;
    }
}
BENCHMARK(BM_AnimatorFrame);

void BM_SetTriggerByName(benchmark::State& state) {
    dl::AnimatorInstance animator(characterController());
    for (auto _ : state) {
        animator.setTrigger("LeftTurn");
        animator.resetTrigger("LeftTurn");
    }
}
BENCHMARK(BM_SetTriggerByName);

}  // namespace
