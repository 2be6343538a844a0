#pragma once

#include <cstdint>
#include <string_view>

namespace dl {

// The name hash game code compares animator states by: 32-bit FNV-1a over the bytes of the
// full path ("Base Layer.Run"), reinterpreted as a signed int. Stable across runs and builds,
// so behaviours may compute it once at construction and keep it.
std::int32_t stateNameHash(std::string_view fullPath);

}  // namespace dl
