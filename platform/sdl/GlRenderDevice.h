#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/RenderDevice.h"
#include "platform/sdl/GlDrawList.h"
#include "platform/sdl/GlMeshCache.h"
#include "platform/sdl/GlParticleDrawer.h"
#include "platform/sdl/GlProgram.h"
#include "platform/sdl/GlTextureCache.h"

namespace dl {

class Camera;
class GlOverlay;
class ViewVolume;

// Draws the scene with OpenGL 3.3 core (ES 3.0 compatible calls and shaders) into the
// current context's default framebuffer. Each camera, lowest depth first, clears its part
// of the screen and draws what its view volume sees: opaque batches, then see-through ones
// back to front, then particles; the overlay (UI) goes on top. GPU copies are made on
// first use, so after a lost context contextLost() is all it takes to rebuild them.
class GlRenderDevice final : public RenderDevice {
  public:
    GlRenderDevice();
    ~GlRenderDevice() override;

    void drawFrame(const RenderScene& scene) override;
    bool saveScreenshot(const std::string& path) override;
    RenderStats lastFrameStats() const override { return stats_; }

    void setOverlay(GlOverlay* overlay) { overlay_ = overlay; }
    // The drawable's size and where the game's frame (the scene's size) sits in it; what lies
    // outside the frame is cleared to black.
    void setWindow(int width, int height, int frameX, int frameY);
    // The picture just drawn (the whole window, bars included), RGBA8, row 0 at the top.
    std::vector<std::uint8_t> readPixels(int& width, int& height) const;
    void contextLost();
    bool ready() const { return program_.ready(); }

  private:
    bool ensureReady();
    void drawCamera(const RenderScene& scene, const Camera& camera);
    void clear(const Camera& camera, int x, int y, int w, int h);
    void setCameraUniforms(const RenderScene& scene, const Camera& camera, const ViewVolume& view);
    void drawBatches(const std::vector<GlBatch>& batches, const Camera& camera);
    void setMaterial(const Material& material, const Camera& camera);
    void bindInstances(std::uint32_t firstInstance);

    GlProgram program_;
    GlMeshCache meshes_;
    GlTextureCache textures_;
    GlParticleDrawer particles_;
    GlDrawList list_;
    GLuint instanceBuffer_ = 0;
    GlOverlay* overlay_ = nullptr;
    Vec2 bend_{0.f};
    RenderStats stats_;
    int width_ = 0, height_ = 0;  // the frame
    int windowWidth_ = 0, windowHeight_ = 0, frameX_ = 0, frameY_ = 0;
    long long frames_ = 0;
    bool failed_ = false;
};

}  // namespace dl
