#pragma once

#include <array>
#include <cstdint>

namespace dl {

// A 5 x 7 block font for texts drawn into textures (countdown digits, badges). Row 0 is the
// top row; bit 4 of a row is its leftmost cell.
class BlockFont {
  public:
    static constexpr int kColumns = 5;
    static constexpr int kRows = 7;
    using Glyph = std::array<std::uint8_t, kRows>;

    static bool has(char c);
    // Lower-case letters read as capitals except 'x' (the multiplier sign); unknown
    // characters are blank.
    static const Glyph& glyph(char c);
    static bool cell(char c, int column, int row);
};

}  // namespace dl
