#include "track/RandomPowerUpSelect.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "persistence/PrefsKeys.h"

namespace {
constexpr float kReleaseInterval = 60.f;  // seconds of scene time between releases
}  // namespace

// lasTime is kept across scenes, so after a long run the boxes of the next run stay shut
// until that run's clock passes the old release time plus the interval.
void RandomPowerUpSelect::onStart() {
    bool due = dl::Time::timeSinceLevelLoad() - lasTime > kReleaseInterval || ObjectCount == 0;
    if (!due || powerUps.empty()) return;
    const dl::ObjectRef& chosen =
        powerUps[static_cast<std::size_t>(dl::Random::range(0, static_cast<int>(powerUps.size())))];
    if (chosen) {
        chosen->setActive(true);
        chosen->transform().setParent(nullptr, true);
    }
    canGivePowerUps = false;
    dl::Prefs::setInt(PrefsKeys::kBrokenCount, dl::Prefs::getInt(PrefsKeys::kBrokenCount, 0) + 1);
    lasTime = dl::Time::timeSinceLevelLoad();
    ObjectCount += 1;
}
