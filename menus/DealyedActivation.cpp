#include "menus/DealyedActivation.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace {

constexpr int kBatchPerFrameOfDelay = 200;

}  // namespace

void DealyedActivation::onStart() {
    dl::SceneObject& self = object();
    for (std::size_t i = 0; i < self.childCount(); ++i) {
        dl::SceneObject& child = self.childObject(i);
        childs.emplace_back(&child);
        child.setActive(false);
    }
    startSequence(reveal());
}

dl::Sequence DealyedActivation::reveal() {
    // The batch follows the frame time at the start: how many frames the delay spans.
    const float frame = dl::Time::deltaTime();
    const long framesOfDelay = frame > 0.f ? std::lround(delay / frame) : 0;
    long batch = framesOfDelay * kBatchPerFrameOfDelay;
    if (batch == 0) batch = 1;
    while (!childs.empty()) {
        co_await dl::waitSeconds(delay);
        for (long i = 0; i < batch && !childs.empty(); ++i) revealOne();
    }
}

void DealyedActivation::revealOne() {
    const int index = dl::Random::range(0, static_cast<int>(childs.size()));
    if (dl::SceneObject* child = childs[static_cast<std::size_t>(index)].get())
        child->setActive(true);
    childs.erase(childs.begin() + index);
    // Each reveal moves the engine's generator on, as a reseed by one would.
    dl::Random::setSeed(dl::Random::seed() + 1);
}
