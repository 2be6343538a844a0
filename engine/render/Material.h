#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace dl {

enum class BlendMode {
    Opaque,
    Transparent,  // alpha blended, drawn back to front after the opaque world
    Additive,     // glows: adds to what is behind, no depth writes
};

// How a surface is drawn: a colour multiplied with the main texture "_MainTex" and the
// vertex colours, lit per vertex by the sun unless unlit, faded into the camera's fog
// unless fog is off, and bent with the world unless bend is off. Materials are shared by
// std::shared_ptr: a change shows on every renderer using it (see MeshRenderer::material()
// for a renderer's own copy).
class Material {
  public:
    static constexpr const char* kMainTexture = "_MainTex";

    Material() = default;
    explicit Material(const Vec4& colour, TexturePtr mainTexture = nullptr);
    static std::shared_ptr<Material> make(const Vec4& colour, TexturePtr mainTexture = nullptr);

    std::string name;

    const Vec4& colour() const { return colour_; }
    void setColour(const Vec4& colour) { colour_ = colour; }

    TexturePtr mainTexture() const { return texture(kMainTexture); }
    void setMainTexture(TexturePtr texture) { setTexture(kMainTexture, std::move(texture)); }
    TexturePtr texture(std::string_view name) const;
    void setTexture(std::string_view name, TexturePtr texture);

    // Uv offset and scale per texture name; an unknown name reads (0, 0) and (1, 1).
    Vec2 textureOffset(std::string_view name) const;
    void setTextureOffset(std::string_view name, const Vec2& offset);
    Vec2 textureScale(std::string_view name) const;
    void setTextureScale(std::string_view name, const Vec2& scale);
    Vec2 mainTextureOffset() const { return textureOffset(kMainTexture); }
    void setMainTextureOffset(const Vec2& offset) { setTextureOffset(kMainTexture, offset); }

    BlendMode blend = BlendMode::Opaque;
    bool unlit = false;
    bool fog = true;
    bool bend = true;
    bool doubleSided = false;
    // Drawn over the world whatever lies in front of it (a sign floating before the camera);
    // give it a high queueOffset so it also draws after the other blended surfaces.
    bool onTop = false;
    // Order within the blend group: lower values draw first.
    int queueOffset = 0;

    bool transparent() const { return blend != BlendMode::Opaque; }

  private:
    struct Slot {
        std::string name;
        TexturePtr texture;
        Vec2 offset{0.f};
        Vec2 scale{1.f};
    };
    const Slot* find(std::string_view name) const;
    Slot& slot(std::string_view name);

    Vec4 colour_{1.f};
    std::vector<Slot> slots_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace dl
