#pragma once

#include <string>
#include <vector>

#include "scenes/shared/CharacterModel.h"

namespace dl {

struct CharacterLook {
    std::string name;
    CharacterPalette palette;
    CharacterBuild build;
};

// The six characters of the character choice, in its order.
const std::vector<CharacterLook>& characterLooks();
// The pursuer: broad, mossy, with glowing eyes.
CharacterLook pursuerLook();

}  // namespace dl
