#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace dl {

// Vectors that every shader of the world can read by name ("_Offset" bends the world).
// They live for the process, like the shaders themselves; an unset name reads as zero.
class ShaderGlobals {
  public:
    static void setGlobalVector(std::string_view name, const Vec4& value);
    static Vec4 getGlobalVector(std::string_view name);
    static bool hasGlobalVector(std::string_view name);
    // Forgets every value (tests start from a straight world).
    static void clear();
};

}  // namespace dl
