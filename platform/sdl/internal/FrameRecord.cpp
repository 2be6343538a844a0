/*
 * Flattens what a frame draws into a byte string that can be compared with another frame's. Values
 * carry no tags, so both frames must add them in the same order.
 */
#include "platform/sdl/internal/FrameRecord.h"

#include "engine/render/Material.h"

namespace dl {

void FrameRecord::clear() {
    bytes_.clear();
    held_.clear();
}

void FrameRecord::add(const void* data, std::size_t bytes) {
    const auto* p = static_cast<const std::uint8_t*>(data);
    bytes_.insert(bytes_.end(), p, p + bytes);
}

void FrameRecord::addTexture(const TexturePtr& texture) {
    // The address goes in even when null, so gaining or losing a texture changes the bytes.
    add(texture.get());
    if (!texture) return;
    add(texture->version());
    held_.push_back(texture);
}

void FrameRecord::addMesh(const MeshPtr& mesh) {
    add(mesh.get());
    if (!mesh) return;
    add(mesh->version());
    held_.push_back(mesh);
}

void FrameRecord::addMaterial(const Material& m) {
    add(m.colour());
    addTexture(m.mainTexture());
    add(m.mainTextureOffset());
    add(m.textureScale(Material::kMainTexture));
    add(m.blend);
    add(m.unlit);
    add(m.fog);
    add(m.bend);
    add(m.doubleSided);
}

// Bytes and held references move together, so each record keeps alive the objects its addresses
// name.
void FrameRecord::swap(FrameRecord& other) noexcept {
    bytes_.swap(other.bytes_);
    held_.swap(other.held_);
}

}  // namespace dl
