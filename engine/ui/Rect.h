#pragma once

#include "engine/core/Math.h"

namespace dl {

// An axis-aligned rectangle, origin bottom left, y up (screen pixels or canvas units).
struct Rect {
    Vec2 min{0.f, 0.f};
    Vec2 max{0.f, 0.f};

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    // Edges included, so a tap on the border of a button counts.
    bool contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace dl
