/*
 * Folds a name byte by byte into a 32-bit hash, relying on unsigned wraparound.
 */
#include "engine/animation/StateNameHash.h"

namespace dl {

std::int32_t stateNameHash(std::string_view fullPath) {
    constexpr std::uint32_t kOffsetBasis = 2166136261u;
    constexpr std::uint32_t kPrime = 16777619u;
    std::uint32_t hash = kOffsetBasis;
    for (char c : fullPath) {
        // The cast keeps bytes above 127 from sign-extending into the upper bits.
        hash ^= static_cast<unsigned char>(c);
        hash *= kPrime;
    }
    return static_cast<std::int32_t>(hash);
}

}  // namespace dl
