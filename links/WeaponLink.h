#pragma once

#include "engine/core/Math.h"

// The thrown weapon's (ShurikenController's) statics as the track reads them: where the last
// barrel (pot) broken by a weapon stood, so the run controller puts the broken one there. The
// weapon inherits them.
class WeaponLink {
  public:
    inline static dl::Vec3 brokenBarrrel{0.f};
    inline static dl::Vec3 brokenPot{0.f};

    // The statics back to a fresh process's values.
    static void resetStatics() { brokenBarrrel = brokenPot = dl::Vec3{0.f}; }
};
