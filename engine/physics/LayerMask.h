#pragma once

#include <cstdint>

namespace dl {

// One bit per object layer (SceneObject::layer(), 0..31).
using LayerMask = std::uint32_t;

inline constexpr int kDefaultLayer = 0;
// Objects on this layer are skipped by ray casts with the default mask.
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr int kLayerCount = 32;

inline constexpr LayerMask layerBit(int layer) {
    return LayerMask{1} << layer;
}
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
inline constexpr LayerMask kDefaultRaycastLayers = kAllLayers & ~layerBit(kIgnoreRaycastLayer);

}  // namespace dl
