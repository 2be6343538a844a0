#pragma once

#include "engine/store/Prefs.h"
#include "persistence/PrefsKeys.h"

// The worlds a run can open in, as the world screen saves the choice. A run then alternates
// between the temple and the city as always; the choice sets where it starts and the city's
// light.
enum class OpeningWorld {
    Temple = 0,  // the temple by day, then the city at night
    City = 1,    // the city by day, then the temple
    Night = 2,   // the city at night, then the temple
};

// The world last chosen, kept across launches; the temple until one is chosen.
inline OpeningWorld savedOpeningWorld() {
    return static_cast<OpeningWorld>(dl::Prefs::getInt(PrefsKeys::kChosenWorld, 0));
}

inline void saveOpeningWorld(OpeningWorld world) {
    dl::Prefs::setInt(PrefsKeys::kChosenWorld, static_cast<int>(world));
}
