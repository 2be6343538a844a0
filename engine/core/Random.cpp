/*
 * Produces the repeatable random numbers of the engine from one 32-bit seed. Seeding expands that
 * seed into two 64-bit words, and each draw through Random advances them, so the number and order
 * of draws matter for a replay. A RandomStream reads the same seed once but advances words of its
 * own.
 */
#include "engine/core/Random.h"

#include <chrono>
#include <random>

namespace dl {
namespace {

// xoshiro128-style state seeded through splitmix64: fast, and the same on every platform.
struct State {
    std::uint32_t seed = 1;
    std::uint64_t s0 = 0, s1 = 0;
};

State& state();

std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t xorshift128plus(std::uint64_t& s0, std::uint64_t& s1) {
    std::uint64_t a = s0;
    const std::uint64_t b = s1;
    s0 = b;
    a ^= a << 23;
    s1 = a ^ b ^ (a >> 17) ^ (b >> 26);
    return s1 + b;
}

void reseed(State& s, std::uint32_t seed) {
    s.seed = seed;
    std::uint64_t x = seed;
    // splitmix advances x, so the two calls give different words. They cannot both be 0, a state
    // in which the generator would return 0 for ever.
    s.s0 = splitmix(x);
    s.s1 = splitmix(x);
}

State& state() {
    static State s = [] {
        State fresh;
        // Seeds with 1, so draws made before any setSeed repeat from run to run.
        reseed(fresh, 1);
        return fresh;
    }();
    return s;
}

}  // namespace

std::uint32_t Random::freshSeed() {
    std::uint64_t entropy = 0;
    try {
        std::random_device device;
        entropy = (std::uint64_t{device()} << 32) | device();
    } catch (const std::exception&) {
        // No entropy source: the clocks alone still differ from launch to launch.
    }
    std::uint64_t x = entropy;
    x ^= static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    x ^= splitmix(x) ^
         static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return static_cast<std::uint32_t>(splitmix(x) >> 32);
}

void Random::setSeed(std::uint32_t seed) {
    reseed(state(), seed);
}

std::uint32_t Random::seed() {
    return state().seed;
}

std::uint64_t Random::next() {
    State& s = state();
    return xorshift128plus(s.s0, s.s1);
}

RandomStream::RandomStream(std::uint64_t salt) {
    // The seed fills the upper 32 bits and the salt is mixed in. It is read here once, so a later
    // setSeed does not alter an existing stream.
    std::uint64_t x = (static_cast<std::uint64_t>(Random::seed()) << 32) ^ salt;
    s0_ = splitmix(x);
    s1_ = splitmix(x);
}

float RandomStream::value01() {
    // The top 24 bits fit a float exactly; the largest result is (2^24 - 1) / 2^24, just below 1.
    return static_cast<float>(xorshift128plus(s0_, s1_) >> 40) / static_cast<float>(1u << 24);
}

int Random::range(int a, int b) {
    // An empty range returns without a draw, so the sequence does not advance.
    if (b <= a) return a;
    // Widened to 64 bits because b - a can exceed an int. For range(3, 6) the span is 3 and the
    // results are 3, 4 and 5.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    return static_cast<int>(a + static_cast<std::int64_t>(next() % span));
}

float Random::value() {
    // 24 random bits over [0, 2^24], so both ends can come up.
    return static_cast<float>(next() % ((1u << 24) + 1)) / static_cast<float>(1u << 24);
}

float Random::range(float a, float b) {
    return a + (b - a) * value();
}

}  // namespace dl
