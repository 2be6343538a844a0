/*
 * Gives the string a label shows, capitalising a copy byte by byte.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cctype>

namespace dl {

std::string Text::shownText() const {
    if (!allCaps_) return text_;
    std::string shown = text_;
    // std::toupper is undefined for negative char values, hence unsigned char.
    std::transform(shown.begin(), shown.end(), shown.begin(), [](unsigned char c) {
        return static_cast<char>(std::toupper(c));
    });
    return shown;
}

}  // namespace dl
