/*
 * Combines and tests touch flags through their underlying byte, since a scoped enum has no bitwise
 * operators of its own.
 */
#pragma once

#include <cstdint>

namespace dl {

// Where a character controller's move touched something.
enum class CollisionFlags : std::uint8_t { None = 0, Sides = 1, Above = 2, Below = 4 };

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) {
    return a = a | b;
}
// Sides with Below is 5, so testing Below (4) is true and Above (2) false.
constexpr bool hasFlag(CollisionFlags flags, CollisionFlags flag) {
    return (static_cast<std::uint8_t>(flags) & static_cast<std::uint8_t>(flag)) != 0;
}

}  // namespace dl
