#pragma once

#include <functional>
#include <optional>

#include "engine/core/Math.h"

namespace dl {
class Collider;
}

// How far below `from` the first solid surface lies, looking through triggers on the way down
// (coins, barrels, pads, lane markers); none when nothing solid lies within `reach`. A collider
// that holds `from` is not met: a ray from inside the runner's capsule looks past the runner.
std::optional<float> solidGroundBelow(const dl::Vec3& from, float reach);

// The same, also looking through the solids `passes` accepts (carts and sleds, which drive on);
// `passed` is set when the way down went through one of them.
std::optional<float> solidGroundBelow(const dl::Vec3& from, float reach,
                                      const std::function<bool(const dl::Collider&)>& passes,
                                      bool& passed);
