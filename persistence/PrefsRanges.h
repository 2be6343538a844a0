#pragma once

#include <string_view>

#include "engine/store/ValueLimits.h"

namespace PrefsKeys {

// The range of every key of the saved progress (PrefsKeys.h), for values read from the store:
// each range holds every value the game itself can write, and cuts off only what would
// overflow or misbehave where the value is used (counters at the int limits, a best distance
// of 1e39, a jet-pack value that sizes a loop of flight coins). Null for any other key.
const dl::ValueRange* rangeOf(std::string_view key);

}  // namespace PrefsKeys
