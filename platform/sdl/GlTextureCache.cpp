/*
 * Keeps a GL copy of each texture that is drawn and brings it up to date on request. get()
 * compares the version it last sent with the texture's own, then sends the changed rows or the
 * whole picture; white() stands in for a texture that is missing or too short of pixels. Entries
 * hold their source weakly, so purge() can delete the copies of textures that are gone.
 */
#include "platform/sdl/GlTextureCache.h"

namespace dl {

GlTextureCache::~GlTextureCache() {
    for (auto& [key, e] : entries_)
        if (e.name) glDeleteTextures(1, &e.name);
    if (white_) glDeleteTextures(1, &white_);
}

GLuint GlTextureCache::get(const TexturePtr& texture) {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return white();
    // Pixels edited down to fewer than the size says would be read past their end.
    const std::size_t needed = std::size_t(texture->width()) * std::size_t(texture->height()) *
                               std::size_t(texture->bytesPerPixel());
    if (texture->pixels().size() < needed) return white();
    Entry& e = entries_[texture.get()];
    // The key is an address, which a new texture may take over from a destroyed one. The weak
    // pointer tells them apart; the version starts over, while the GL name is kept and refilled.
    if (e.source.lock() != texture) {
        e.source = texture;
        e.version = 0;
    }
    if (e.version != texture->version()) {
        int first = 0, end = 0;
        // Sending rows needs storage that already exists, and would leave the smaller mipmap
        // levels showing the old picture, so both cases take the full upload.
        if (e.name && !texture->mipmaps && texture->rowsChangedSince(e.version, first, end))
            uploadRows(*texture, e.name, first, end);
        else
            upload(*texture, e.name);
        e.version = texture->version();
    }
    return e.name;
}

GLuint GlTextureCache::white() {
    if (!white_) {
        Texture t(1, 1, Vec4(1.f));
        t.mipmaps = false;
        t.filter = TextureFilter::Nearest;
        upload(t, white_);
    }
    return white_;
}

void GlTextureCache::uploadRows(const Texture& t, GLuint name, int first, int end) {
    if (first >= end) return;
    glBindTexture(GL_TEXTURE_2D, name);
    // Rows are packed without gaps. At GL's default alignment of 4, a one-channel row 5 texels
    // wide would be read as 8 bytes and the picture would slant.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const bool alpha = t.format() == TextureFormat::Alpha8;
    const std::size_t row = std::size_t(t.width()) * std::size_t(t.bytesPerPixel());
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, t.width(), end - first, alpha ? GL_RED : GL_RGBA,
                    GL_UNSIGNED_BYTE, t.pixels().data() + std::size_t(first) * row);
}

void GlTextureCache::upload(const Texture& t, GLuint& name) {
    if (!name) glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const bool alpha = t.format() == TextureFormat::Alpha8;
    glTexImage2D(GL_TEXTURE_2D, 0, alpha ? GL_R8 : GL_RGBA8, t.width(), t.height(), 0,
                 alpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, t.pixels().data());
    // One channel reads as white with that coverage, so the shaders need no second path.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, alpha ? GL_ONE : GL_RED);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, alpha ? GL_ONE : GL_GREEN);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, alpha ? GL_ONE : GL_BLUE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, alpha ? GL_RED : GL_ALPHA);
    const bool linear = t.filter == TextureFilter::Linear;
    // A filter that names mipmaps on a texture with only level 0 makes it incomplete, and it would
    // sample as black.
    GLint minFilter = linear ? (t.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR)
                             : (t.mipmaps ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST);
    if (t.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    const GLint wrap = t.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void GlTextureCache::purge() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.source.expired()) {
            if (it->second.name) glDeleteTextures(1, &it->second.name);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void GlTextureCache::forget() {
    // Nothing is deleted here: in a new context the old numbers may already belong to other
    // textures.
    entries_.clear();
    white_ = 0;
}

}  // namespace dl
