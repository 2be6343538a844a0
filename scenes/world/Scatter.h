#pragma once

#include <cstdint>

namespace dl {

// A fixed, repeatable spread for placing scenery: the same (index, salt) always gives the
// same value in [0, 1). Scenery is laid out once when the content is built, so it does not
// take draws from the game's generator (which would shift every later draw of a run).
inline float scatter(int index, int salt) {
    std::uint32_t h = static_cast<std::uint32_t>(index) * 0x9E3779B1u ^
                      static_cast<std::uint32_t>(salt) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return static_cast<float>(h & 0xFFFFu) / 65536.f;
}

}  // namespace dl
