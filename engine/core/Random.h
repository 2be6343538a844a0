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

// A sequence of its own, derived from the engine's seed and a salt, for a service whose draws
// must leave the game's sequence alone (the simulated ad networks): the same seed replays both,
// and a run draws the same obstacles whether or not the service draws at all.
class RandomStream {
  public:
    explicit RandomStream(std::uint64_t salt);
    float value01();  // [0, 1), so a chance of 1 always comes up and 0 never does

  private:
    std::uint64_t s0_ = 0, s1_ = 0;
};

}  // namespace dl
