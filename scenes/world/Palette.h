/*
 * Shared colours for the procedural world meshes, as red, green, blue and alpha from 0 to 1. They
 * are compile-time constants, and being inline they can be included in many sources without
 * duplicate definitions.
 */
#pragma once

#include "engine/core/Math.h"

namespace dl::palette {

// Temple path among trees and ruins.
inline constexpr Vec4 kStone{0.62f, 0.6f, 0.55f, 1.f};
inline constexpr Vec4 kDarkStone{0.42f, 0.4f, 0.37f, 1.f};
inline constexpr Vec4 kMoss{0.33f, 0.48f, 0.25f, 1.f};
inline constexpr Vec4 kLeaves{0.18f, 0.45f, 0.16f, 1.f};
inline constexpr Vec4 kDarkLeaves{0.12f, 0.33f, 0.12f, 1.f};
// Also used for the grip of the sword and the log of the sled, so a change here reaches obstacles
// as well as trees.
inline constexpr Vec4 kBark{0.4f, 0.27f, 0.15f, 1.f};
// Night city street.
inline constexpr Vec4 kConcrete{0.3f, 0.31f, 0.35f, 1.f};
inline constexpr Vec4 kNightWall{0.16f, 0.17f, 0.24f, 1.f};
inline constexpr Vec4 kNightWallAlt{0.22f, 0.18f, 0.22f, 1.f};
inline constexpr Vec4 kWindowLit{1.f, 0.86f, 0.45f, 1.f};
inline constexpr Vec4 kWindowDim{0.35f, 0.5f, 0.75f, 1.f};
inline constexpr Vec4 kLampPost{0.2f, 0.2f, 0.22f, 1.f};
inline constexpr Vec4 kLampLight{1.f, 0.93f, 0.7f, 1.f};
inline constexpr Vec4 kNeonPink{1.f, 0.25f, 0.6f, 1.f};
inline constexpr Vec4 kNeonCyan{0.2f, 0.95f, 1.f, 1.f};
// Obstacles and pickups, shared by both worlds.
inline constexpr Vec4 kWood{0.58f, 0.4f, 0.22f, 1.f};
inline constexpr Vec4 kWarningRed{0.85f, 0.15f, 0.12f, 1.f};
inline constexpr Vec4 kWarningWhite{0.95f, 0.95f, 0.92f, 1.f};
inline constexpr Vec4 kIron{0.35f, 0.36f, 0.4f, 1.f};
inline constexpr Vec4 kSteel{0.8f, 0.82f, 0.88f, 1.f};
inline constexpr Vec4 kGold{1.f, 0.8f, 0.2f, 1.f};
inline constexpr Vec4 kClay{0.78f, 0.42f, 0.24f, 1.f};
inline constexpr Vec4 kPadGreen{0.25f, 0.85f, 0.35f, 1.f};
// The one translucent colour here: black at 35 percent, for discs drawn with the blended shadow
// material.
inline constexpr Vec4 kShadow{0.f, 0.f, 0.f, 0.35f};

}  // namespace dl::palette
