/*
 * Stores a colour and a short list of named texture slots, searched in order by name. Reads go
 * through find() and leave the list alone, while writes go through slot(), which appends a missing
 * name first.
 */
#include "engine/render/Material.h"

namespace dl {

Material::Material(const Vec4& colour, TexturePtr mainTexture) : colour_(colour) {
    if (mainTexture) setMainTexture(std::move(mainTexture));
}

std::shared_ptr<Material> Material::make(const Vec4& colour, TexturePtr mainTexture) {
    return std::make_shared<Material>(colour, std::move(mainTexture));
}

const Material::Slot* Material::find(std::string_view name) const {
    for (const Slot& s : slots_)
        if (s.name == name) return &s;
    return nullptr;
}

// The reference points into slots_, so it holds only until another slot is appended; the setters
// use it at once.
Material::Slot& Material::slot(std::string_view name) {
    for (Slot& s : slots_)
        if (s.name == name) return s;
    // A new slot starts with the values the getters give for an unknown name, so setting one
    // property leaves the others reading as before.
    slots_.push_back({std::string(name), nullptr, Vec2(0.f), Vec2(1.f)});
    return slots_.back();
}

TexturePtr Material::texture(std::string_view name) const {
    const Slot* s = find(name);
    return s ? s->texture : nullptr;
}

void Material::setTexture(std::string_view name, TexturePtr texture) {
    slot(name).texture = std::move(texture);
}

Vec2 Material::textureOffset(std::string_view name) const {
    const Slot* s = find(name);
    return s ? s->offset : Vec2(0.f);
}

void Material::setTextureOffset(std::string_view name, const Vec2& offset) {
    slot(name).offset = offset;
}

Vec2 Material::textureScale(std::string_view name) const {
    const Slot* s = find(name);
    return s ? s->scale : Vec2(1.f);
}

void Material::setTextureScale(std::string_view name, const Vec2& scale) {
    slot(name).scale = scale;
}

}  // namespace dl
