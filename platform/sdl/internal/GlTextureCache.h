#pragma once

#include "platform/sdl/internal/GlApi.h"

#include <memory>
#include <unordered_map>

#include "engine/render/Texture.h"
#include "engine/render/QualityTier.h"

namespace dl {

// Uploads textures on first use and again when their version changes (only the changed rows
// when the texture says which, and has no mipmaps); a null texture reads as plain white.
class GlTextureCache {
  public:
    GlTextureCache() = default;
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    GLuint get(const TexturePtr& texture);
    // How mipmapped textures uploaded from now on are read when minified.
    void setFiltering(TextureFiltering filtering) { filtering_ = filtering; }
    GLuint white();
    void purge();
    void forget();
    std::size_t size() const { return entries_.size(); }

  private:
    struct Entry {
        std::weak_ptr<const Texture> source;
        std::uint64_t version = 0;
        GLuint name = 0;
    };
    void upload(const Texture& texture, GLuint& name) const;
    static void uploadMipmaps(const Texture& texture);
    static void uploadRows(const Texture& texture, GLuint name, int first, int end);

    std::unordered_map<const Texture*, Entry> entries_;
    GLuint white_ = 0;
    TextureFiltering filtering_ = TextureFiltering::Trilinear;
};

}  // namespace dl
