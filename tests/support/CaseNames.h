#pragma once

// Names for the cases of a parameterised suite. Left to itself the test framework numbers the
// cases and lists each parameter's bytes beside the name (pointers and padding included, which
// differ from one listing to the next); a suite names its cases instead, so that `ctest -R` and
// a history of results can rely on them. A name is letters, digits and underscores.
#include <string>

namespace dl::test {

// Names each case after its table row's `what`.
inline constexpr auto byWhat = [](const auto& info) { return std::string(info.param.what); };

}  // namespace dl::test
