/*
 * Forces a stored number into its key's range while keeping its type.
 */
#include "engine/store/ValueLimits.h"

#include <algorithm>
#include <cmath>

namespace dl {

StoreValue clampToRange(const StoreValue& value, const ValueRange& range) {
    // The cast drops any fraction: with a highest of 10.5, 12 becomes 10.
    if (const auto* i = std::get_if<std::int32_t>(&value))
        return static_cast<std::int32_t>(
            std::clamp(static_cast<double>(*i), range.lowest, range.highest));
    const float f = std::get<float>(value);
    // std::clamp would let NaN through.
    if (std::isnan(f)) return static_cast<float>(range.fallback);
    return static_cast<float>(std::clamp(static_cast<double>(f), range.lowest, range.highest));
}

}  // namespace dl
