#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace dl {

class SceneObject;

// The colours of one character, painted into a small palette texture. The figure's meshes
// map each part to a palette cell, so a character's look is only its texture: the runner
// swaps the shared material's texture to dress the chosen one.
struct CharacterPalette {
    Vec4 skin, hair, shirt, trim, pants, shoes, eyes, accent;
};

enum class HairStyle { Cap, Hat, Spikes, Hood, Mohawk, Band };

// The shape of one character: its build and what it wears on its head.
struct CharacterBuild {
    float bulk = 1.f;   // width of the torso and limbs
    float scale = 1.f;  // the whole figure
    HairStyle hair = HairStyle::Cap;
};

TexturePtr makePaletteTexture(const CharacterPalette& palette);

// Builds a posable figure under `parent` (feet at its origin, facing +z): Lean / Body with
// Head, Arm.L, Arm.R, Leg.L and Leg.R (each with its Shin) as separate objects, so an animator on the returned
// root poses each. Every part draws with `material`.
SceneObject& buildCharacterModel(const std::string& name, SceneObject& parent,
                                 const CharacterBuild& build, const MaterialPtr& material);

// A cell of the palette, for props that share a character's material.
enum class PaletteSlot { Skin, Hair, Shirt, Trim, Pants, Shoes, Eyes, Accent };

}  // namespace dl
