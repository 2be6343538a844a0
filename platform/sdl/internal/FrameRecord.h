#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace dl {

class Material;

// Everything one frame's picture is made of, as bytes: matrices, colours, vertices, and the
// meshes and textures drawn, by address and version. The record holds those meshes and
// textures, so an address in one frame's record cannot belong to something else by the next
// frame. Two equal records draw the same picture, which lets a frame whose record equals
// the last drawn one keep that picture on screen instead of drawing it again.
class FrameRecord {
  public:
    void clear();
    void add(const void* data, std::size_t bytes);
    template <class T>
    void add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        add(&value, sizeof value);
    }
    template <class T>
    void addAll(const std::vector<T>& values) {
        add(values.size());
        if (!values.empty()) add(values.data(), values.size() * sizeof(T));
    }
    void addTexture(const TexturePtr& texture);
    void addMesh(const MeshPtr& mesh);
    // What the world program takes from a material.
    void addMaterial(const Material& material);

    bool operator==(const FrameRecord& other) const { return bytes_ == other.bytes_; }
    void swap(FrameRecord& other) noexcept;

  private:
    std::vector<std::uint8_t> bytes_;
    std::vector<std::shared_ptr<const void>> held_;
};

}  // namespace dl
