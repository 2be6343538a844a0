#pragma once

#include <optional>

#include "engine/core/Math.h"

// How far below `from` the first solid surface lies, looking through triggers on the way down
// (coins, barrels, pads, lane markers); none when nothing solid lies within `reach`. A collider
// that holds `from` is not met: a ray from inside the runner's capsule looks past the runner.
std::optional<float> solidGroundBelow(const dl::Vec3& from, float reach);
