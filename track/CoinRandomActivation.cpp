#include "track/CoinRandomActivation.h"

#include "engine/core/Random.h"

// Every coin of the group is shown; the extra random pick finds its coin already shown, so a
// group always appears complete.
void CoinRandomActivation::onStart() {
    for (const dl::ObjectRef& coin : coins)
        if (coin) coin->setActive(true);
    if (coins.empty()) return;
    const dl::ObjectRef& pick =
        coins[static_cast<std::size_t>(dl::Random::range(0, static_cast<int>(coins.size())))];
    if (pick) pick->setActive(true);
}
