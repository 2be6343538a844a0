/*
 * Folds the engine's current state into one running hash, frame after frame. The parts go in a
 * fixed order and pass through the small add functions down to addBytes, the one place that
 * changes hash_. The result depends on that order, so moving a call or adding a field changes the
 * hash of the same run.
 */
#include "tests/app/FrameHasher.h"

#include <climits>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/store/Prefs.h"
#include "player/PlayerController_QLMTone.h"

namespace dl::test {

void FrameHasher::addFrame() {
    addObjects();
    addRunner();
    addClocks();
    addStore();
}

void FrameHasher::addObjects() {
    for (const auto& o : Engine::current().world().objects()) {
        if (o->isDestroying()) continue;
        addText(o->name());
        addWhole(o->activeInHierarchy() ? 1 : 0);
        Vec3 p = o->transform().position();
        for (int i = 0; i < 3; ++i) addRounded(p[i]);
    }
}

void FrameHasher::addRunner() {
    SceneObject* o = SceneObject::findWithTag("Player");
    auto* runner = o ? o->getComponent<PlayerController_QLMTone>() : nullptr;
    // -1 stands for a missing runner, so its absence is hashed too.
    addWhole(runner ? static_cast<long long>(runner->CurrentState) : -1);
}

void FrameHasher::addClocks() {
    addWhole(Time::frameCount());
    addRounded(Time::timePrecise());
    addRounded(Time::timeScale());
}

void FrameHasher::addStore() {
    for (const StoreEntry& e : Prefs::backend().entries()) {
        addText(e.key);
        if (const auto* i = std::get_if<std::int32_t>(&e.value))
            addWhole(*i);
        else
            addRounded(std::get<float>(e.value));
    }
}

void FrameHasher::addBytes(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        hash_ ^= bytes[i];
        hash_ *= 1099511628211ull;
    }
}

void FrameHasher::addText(std::string_view text) {
    // The length goes first so that neighbouring texts can't run together: "ab", "c" and "a", "bc"
    // hash differently.
    addWhole(static_cast<long long>(text.size()));
    addBytes(text.data(), text.size());
}

void FrameHasher::addWhole(long long v) {
    addBytes(&v, sizeof v);
}

// Positions far beyond any track (or not numbers at all) hash as one marker rather than
// overflowing the conversion.
void FrameHasher::addRounded(double v) {
    // The limit applies after scaling and lies well inside the range of long long. For example,
    // 1.23456 becomes 12345.6 and hashes as 12346.
    constexpr double kLimit = 1e14;
    double scaled = v * 1e4;
    addWhole(std::isfinite(scaled) && std::fabs(scaled) < kLimit ? std::llround(scaled)
                                                                 : LLONG_MIN);
}

}  // namespace dl::test
