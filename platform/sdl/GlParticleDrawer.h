#pragma once

#include <epoxy/gl.h>

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/ParticleSettings.h"

namespace dl {

class Camera;
class GlProgram;
class GlTextureCache;
class ParticleEffect;

// Draws particles as camera-facing squares with the world program (unlit, bent, fogged
// like the world), one call per blend mode and texture.
class GlParticleDrawer {
  public:
    GlParticleDrawer() = default;
    ~GlParticleDrawer();
    GlParticleDrawer(const GlParticleDrawer&) = delete;
    GlParticleDrawer& operator=(const GlParticleDrawer&) = delete;

    // The world program is in use with the camera's uniforms set. Returns draw calls.
    int draw(const std::vector<ParticleEffect*>& effects, const Camera& camera, GlProgram& program,
             GlTextureCache& textures, int& particleCount);
    void forget();

  private:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Vec4 colour;
    };
    void ensureBuffers();
    void append(const ParticleEffect& effect, const Vec3& right, const Vec3& up);

    GLuint vao_ = 0, vertices_ = 0, indices_ = 0;
    std::size_t indexCapacity_ = 0;
    std::vector<Vertex> batch_;
    TexturePtr softDot_;
};

}  // namespace dl
