#pragma once

#include "platform/sdl/internal/GlApi.h"

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/ParticleSettings.h"

namespace dl {

class Camera;
class FrameRecord;
class GlProgram;
class GlTextureCache;
class ParticleEffect;

// Draws particles as camera-facing squares with the world program (unlit, bent, fogged
// like the world), one call per blend mode and texture.
class GlParticleDrawer {
  public:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Vec4 colour;
    };
    // The squares of one blend mode and texture, as one camera sees them.
    struct Batch {
        BlendMode blend = BlendMode::Additive;
        TexturePtr texture;
        std::vector<Vertex> vertices;
    };
    using Batches = std::vector<Batch>;

    GlParticleDrawer() = default;
    ~GlParticleDrawer();
    GlParticleDrawer(const GlParticleDrawer&) = delete;
    GlParticleDrawer& operator=(const GlParticleDrawer&) = delete;

    // The squares the camera sees this frame, into `out` (its buffers are reused).
    void prepare(const std::vector<ParticleEffect*>& effects, const Camera& camera, Batches& out);
    static void record(const Batches& batches, FrameRecord& out);
    // The world program is in use with the camera's uniforms set. Returns draw calls.
    int draw(const Batches& batches, GlProgram& program, GlTextureCache& textures,
             int& particleCount);
    void forget();

  private:
    void ensureBuffers();
    static void append(const ParticleEffect& effect, const Vec3& right, const Vec3& up,
                       std::vector<Vertex>& out);

    GLuint vao_ = 0, vertices_ = 0, indices_ = 0;
    std::size_t indexCapacity_ = 0;
    TexturePtr softDot_;
};

}  // namespace dl
