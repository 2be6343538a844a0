/*
 * Holds the fixed colours and proportions of the characters as plain data, which CharacterModel
 * turns into palette textures and figures. The eight colours of an entry are positional and follow
 * CharacterPalette: skin, hair, shirt, trim, pants, shoes, eyes, accent. Swapping two of them
 * still compiles and simply paints the wrong parts.
 */
#include "scenes/shared/CharacterLooks.h"

namespace dl {
namespace {

Vec4 rgb(float r, float g, float b) {
    return {r, g, b, 1.f};
}

}  // namespace

// The list is built on the first call and returned by reference after that. An entry's position is
// its character index, which addCharacters carries into the runner's meshes and textures, so
// inserting one in the middle renumbers those behind it.
const std::vector<CharacterLook>& characterLooks() {
    static const std::vector<CharacterLook> looks{
        // The four ninjas of the character choice, each in the colours of its name.
        {"Ninja",
         {rgb(0.96f, 0.8f, 0.66f), rgb(0.1f, 0.1f, 0.12f), rgb(0.13f, 0.14f, 0.2f),
          rgb(0.85f, 0.15f, 0.12f), rgb(0.1f, 0.11f, 0.16f), rgb(0.08f, 0.08f, 0.1f),
          rgb(0.1f, 0.1f, 0.12f), rgb(0.85f, 0.15f, 0.12f)},
         {1.f, 1.f, HairStyle::Band}},
        {"Fire Ninja",
         {rgb(0.9f, 0.72f, 0.58f), rgb(0.12f, 0.06f, 0.04f), rgb(0.85f, 0.16f, 0.08f),
          rgb(0.98f, 0.62f, 0.1f), rgb(0.36f, 0.07f, 0.04f), rgb(0.12f, 0.06f, 0.04f),
          rgb(0.1f, 0.1f, 0.1f), rgb(0.98f, 0.55f, 0.1f)},
         {1.f, 1.f, HairStyle::Hood}},
        {"Earth Ninja",
         {rgb(0.8f, 0.6f, 0.45f), rgb(0.2f, 0.14f, 0.08f), rgb(0.48f, 0.33f, 0.16f),
          rgb(0.35f, 0.55f, 0.2f), rgb(0.33f, 0.24f, 0.12f), rgb(0.2f, 0.14f, 0.08f),
          rgb(0.1f, 0.1f, 0.1f), rgb(0.35f, 0.55f, 0.2f)},
         {1.1f, 1.f, HairStyle::Band}},
        {"Water Ninja",
         {rgb(0.95f, 0.85f, 0.78f), rgb(0.06f, 0.12f, 0.25f), rgb(0.12f, 0.45f, 0.82f),
          rgb(0.35f, 0.88f, 0.95f), rgb(0.08f, 0.2f, 0.45f), rgb(0.05f, 0.1f, 0.22f),
          rgb(0.1f, 0.1f, 0.12f), rgb(0.35f, 0.88f, 0.95f)},
         {0.95f, 1.02f, HairStyle::Hood}},
        {"Shade",
         {rgb(0.85f, 0.7f, 0.6f), rgb(0.08f, 0.08f, 0.1f), rgb(0.12f, 0.12f, 0.16f),
          rgb(0.8f, 0.1f, 0.1f), rgb(0.1f, 0.1f, 0.13f), rgb(0.08f, 0.08f, 0.1f),
          rgb(0.9f, 0.9f, 0.9f), rgb(0.8f, 0.1f, 0.1f)},
         {0.92f, 1.f, HairStyle::Hood}},
        {"Nova",
         {rgb(0.98f, 0.88f, 0.8f), rgb(0.98f, 0.85f, 0.35f), rgb(0.95f, 0.95f, 0.98f),
          rgb(0.9f, 0.7f, 0.2f), rgb(0.85f, 0.85f, 0.9f), rgb(0.9f, 0.7f, 0.2f),
          rgb(0.15f, 0.3f, 0.7f), rgb(0.2f, 0.6f, 0.95f)},
         {1.f, 1.04f, HairStyle::Mohawk}},
    };
    return looks;
}

// Kept out of the list above, so no character index can select it. A bulk of 1.4 makes the torso
// 0.7 wide instead of 0.5.
CharacterLook pursuerLook() {
    return {"Pursuer",
            {rgb(0.35f, 0.45f, 0.3f), rgb(0.15f, 0.1f, 0.08f), rgb(0.3f, 0.2f, 0.15f),
             rgb(0.5f, 0.1f, 0.08f), rgb(0.2f, 0.15f, 0.12f), rgb(0.12f, 0.1f, 0.08f),
             rgb(1.f, 0.2f, 0.1f), rgb(0.6f, 0.55f, 0.5f)},
            {1.4f, 1.05f, HairStyle::Mohawk}};
}

}  // namespace dl
