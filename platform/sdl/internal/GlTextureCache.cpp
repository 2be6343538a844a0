/*
 * Keeps one GL texture for each engine texture and returns its name on request, uploading only
 * when the version seen last differs. Entries are keyed by address and hold a weak reference, so
 * the cache keeps no texture alive and can tell when an address has passed to a new one. A hit
 * binds nothing, so the caller binds the returned name itself; an upload changes the binding on
 * the active unit. Calls that upload or delete need the GL context to be current.
 */
#include "platform/sdl/internal/GlTextureCache.h"

#include <algorithm>
#include <vector>

namespace dl {
namespace {

// One channel is stored as white of that coverage. OpenGL ES and WebGL have no texture
// swizzle to read a one-channel texture so, and the shaders then need no second path.
std::vector<std::uint8_t> whiteWithCoverage(const std::uint8_t* coverage, std::size_t pixels) {
    // Starting from 255 everywhere leaves red, green and blue white; only each fourth byte is then
    // replaced, so a coverage of 128 becomes 255, 255, 255, 128.
    std::vector<std::uint8_t> rgba(pixels * 4, 255);
    for (std::size_t i = 0; i < pixels; ++i) rgba[i * 4 + 3] = coverage[i];
    return rgba;
}

// The pixels as GL takes them: RGBA, expanded from one channel when `alpha`.
std::vector<std::uint8_t> asRgba(const std::uint8_t* pixels, std::size_t count, bool alpha) {
    // An empty result means the source is RGBA already; callers then pass the original pointer and
    // no copy is made.
    return alpha ? whiteWithCoverage(pixels, count) : std::vector<std::uint8_t>();
}

void texImage(int level, int w, int h, bool alpha, const std::uint8_t* pixels) {
    const auto expanded = asRgba(pixels, std::size_t(w) * std::size_t(h), alpha);
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 alpha ? expanded.data() : pixels);
}

}  // namespace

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
    // Only too few bytes are refused; extra ones are ignored.
    if (texture->pixels().size() < needed) return white();
    Entry& e = entries_[texture.get()];
    // A different owner at the same address must not inherit the old version number, or its pixels
    // might never be uploaded. The GL name is kept and reused.
    if (e.source.lock() != texture) {
        e.source = texture;
        e.version = 0;
    }
    if (e.version != texture->version()) {
        int first = 0, end = 0;
        // Changed rows alone will do only without mipmaps, since uploadRows writes level 0 and the
        // smaller levels would go on showing the old picture.
        if (e.name && !texture->mipmaps && texture->rowsChangedSince(e.version, first, end))
            uploadRows(*texture, e.name, first, end);
        else
            upload(*texture, e.name);
        e.version = texture->version();
    }
    return e.name;
}

// Made on first use and kept outside entries_, so purge never removes it.
GLuint GlTextureCache::white() {
    if (!white_) {
        Texture t(1, 1, Vec4(1.f));
        t.mipmaps = false;
        t.filter = TextureFilter::Nearest;
        upload(t, white_);
    }
    return white_;
}

// The smaller levels, each a 2 x 2 average of the one above, made here rather than by the
// driver: a software driver makes them by drawing, which costs it a shader of its own to build
// the first time (a tenth of a second at start-up), and these textures are small.
void GlTextureCache::uploadMipmaps(const Texture& t) {
    // Averaging works on the stored channels, so a one-channel texture is expanded only as each
    // level is uploaded.
    const int channels = t.bytesPerPixel();
    int w = t.width(), h = t.height();
    std::vector<std::uint8_t> above(t.pixels()), level;
    // GL treats a mipmapped texture as incomplete unless its levels go down to 1 x 1, so the loop
    // runs until both sides are 1: 8 x 2 gives 4 x 1, 2 x 1, 1 x 1.
    for (int i = 1; w > 1 || h > 1; ++i) {
        const int nw = std::max(1, w / 2), nh = std::max(1, h / 2);
        level.resize(std::size_t(nw) * std::size_t(nh) * std::size_t(channels));
        for (int y = 0; y < nh; ++y)
            for (int x = 0; x < nw; ++x) {
                // The clamp matters once a side is down to 1: both samples then read that one row
                // or column rather than past the end.
                const int x0 = std::min(2 * x, w - 1), x1 = std::min(2 * x + 1, w - 1);
                const int y0 = std::min(2 * y, h - 1), y1 = std::min(2 * y + 1, h - 1);
                auto at = [&](int px, int py, int c) {
                    return int(above[(std::size_t(py) * std::size_t(w) + std::size_t(px)) *
                                         std::size_t(channels) +
                                     std::size_t(c)]);
                };
                // The added 2 rounds to nearest: a sum of 10 gives 3, and four times 255 still
                // gives 255.
                for (int c = 0; c < channels; ++c)
                    level[(std::size_t(y) * std::size_t(nw) + std::size_t(x)) *
                              std::size_t(channels) +
                          std::size_t(c)] = std::uint8_t((at(x0, y0, c) + at(x1, y0, c) +
                                                          at(x0, y1, c) + at(x1, y1, c) + 2) /
                                                         4);
            }
        texImage(i, nw, nh, t.format() == TextureFormat::Alpha8, level.data());
        // The level just made is the source of the next, and the old buffer is reused for it.
        above.swap(level);
        w = nw;
        h = nh;
    }
}

void GlTextureCache::uploadRows(const Texture& t, GLuint name, int first, int end) {
    if (first >= end) return;
    glBindTexture(GL_TEXTURE_2D, name);
    // Rows are tightly packed; GL's default alignment of 4 would misread RGBA never, but the
    // setting keeps any row length valid.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const bool alpha = t.format() == TextureFormat::Alpha8;
    const std::size_t row = std::size_t(t.width()) * std::size_t(t.bytesPerPixel());
    // For a one-channel texture 64 wide, rows 10 to 12 (end excluded) start at byte 640 and cover
    // 128 pixels.
    const std::uint8_t* rows = t.pixels().data() + std::size_t(first) * row;
    const auto expanded = asRgba(rows, std::size_t(t.width()) * std::size_t(end - first), alpha);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, t.width(), end - first, GL_RGBA, GL_UNSIGNED_BYTE,
                    alpha ? expanded.data() : rows);
}

void GlTextureCache::upload(const Texture& t, GLuint& name) const {
    if (!name) glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    texImage(0, t.width(), t.height(), t.format() == TextureFormat::Alpha8, t.pixels().data());
    const bool linear = t.filter == TextureFilter::Linear;
    const GLint mipmapped = filtering_ == TextureFiltering::Trilinear ? GL_LINEAR_MIPMAP_LINEAR
                                                                      : GL_LINEAR_MIPMAP_NEAREST;
    // Set explicitly because GL's default minifying filter expects mipmaps, and a texture without
    // them would then be incomplete. Filter and wrap are applied only here, so changing them shows
    // after the next full upload.
    GLint minFilter = linear ? (t.mipmaps ? mipmapped : GL_LINEAR)
                             : (t.mipmaps ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST);
    if (t.mipmaps) uploadMipmaps(t);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    const GLint wrap = t.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// Until this runs, the GL texture of a destroyed engine texture stays allocated.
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

// Names are dropped without deleting them: they belonged to a lost context, and in a new one the
// same numbers could name other textures. The next get uploads afresh.
void GlTextureCache::forget() {
    entries_.clear();
    white_ = 0;
}

}  // namespace dl
