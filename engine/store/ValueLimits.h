#pragma once

#include <functional>
#include <string_view>

#include "engine/store/SavedStore.h"

namespace dl {

// The values a key may hold. A saved file can be edited or damaged, so what is read from it
// is checked against its key's range before the game sees it.
struct ValueRange {
    double lowest = 0.0;
    double highest = 0.0;
    double fallback = 0.0;  // for a float that is not a number (NaN, stored as NULL)
};

// The range of a key, or null for a key that has none (its values are taken as read).
using ValueLimits = std::function<const ValueRange*(std::string_view key)>;

// The value brought into the range: a number beyond an end becomes that end, in the value's
// own type; a NaN becomes the fallback.
StoreValue clampToRange(const StoreValue& value, const ValueRange& range);

}  // namespace dl
