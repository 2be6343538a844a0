#pragma once

#include <array>

#include "menus/OpeningWorld.h"
#include "scenes/world/WorldContent.h"
#include "track/Worlds.h"

namespace dl {

// How a run opens in the world the player chose: the world its first segments come from, the
// stretch it starts on, and the light of world 1 (the temple) and world 2 (the city) all
// through the run. The run alternates between the two worlds from there as always.
struct RunWorlds {
    Worlds first = Worlds::world1;
    const Template* startingStretch = nullptr;
    std::array<WorldLook, 2> looks{};

    static RunWorlds opening(const WorldContent& content, OpeningWorld world);
};

}  // namespace dl
