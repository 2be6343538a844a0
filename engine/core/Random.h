#pragma once

#include <cstdint>

namespace dl {

// The engine's seeded generator: every random draw of the game goes through it, so one seed
// replays a run.
class Random {
  public:
    static void setSeed(std::uint32_t seed);
    // The seed last set: with it, setSeed replays the same draws.
    static std::uint32_t seed();
    // A seed that no two launches are likely to share, from the clock and the system's
    // entropy; it does not change the generator.
    static std::uint32_t freshSeed();
    // a <= i < b; an empty range (b <= a) gives a.
    static int range(int a, int b);
    // a <= f <= b, both ends included.
    static float range(float a, float b);
    static float value();  // [0, 1]

  private:
    static std::uint64_t next();
};

}  // namespace dl
