#pragma once

#include "platform/sdl/internal/GlApi.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/ViewVolume.h"
#include "platform/sdl/WindowRenderer.h"
#include "platform/sdl/internal/FrameRecord.h"
#include "platform/sdl/internal/GlDrawList.h"
#include "platform/sdl/internal/GlMeshCache.h"
#include "platform/sdl/internal/GlParticleDrawer.h"
#include "platform/sdl/internal/GlProgram.h"
#include "platform/sdl/internal/GlSceneTarget.h"
#include "platform/sdl/internal/GlTextureCache.h"

namespace dl {

class Camera;
class GlOverlay;

// Draws the scene with OpenGL 3.3 core (ES 3.0 compatible calls and shaders) into the
// current context's default framebuffer. Each camera, lowest depth first, clears its part
// of the screen and draws what its view volume sees: opaque batches, then see-through ones
// back to front, then particles; the overlay (UI) goes on top. GPU copies are made on
// first use, so after a lost context contextLost() is all it takes to rebuild them.
class GlRenderDevice final : public WindowRenderer {
  public:
    GlRenderDevice();
    ~GlRenderDevice() override;

    void drawFrame(const RenderScene& scene) override;
    bool saveScreenshot(const std::string& path) override;
    // The stats of the last frame drawn.
    RenderStats lastFrameStats() const override { return stats_; }
    void requestRedraw() override { redrawRequested_ = true; }

    void setRenderScale(float scale) override;
    float renderScale() const override { return renderScale_; }
    // How the world's textures are read when minified; set before the first frame.
    // Bilinear filtering also stretches a scaled world without smoothing.
    void setFiltering(TextureFiltering filtering) {
        textures_.setFiltering(filtering);
        scaled_.setSmooth(filtering == TextureFiltering::Trilinear);
    }

    // Which frames are the same as the last one drawn: see FrameRecord.
    void setRedrawRule(const RedrawRule& rule) override { rule_ = rule; }
    const RedrawRule& redrawRule() const override { return rule_; }
    bool drewLastFrame() const override { return drew_; }

    void setOverlay(GlOverlay* overlay) { overlay_ = overlay; }
    // The drawable's size and where the game's frame (the scene's size) sits in it; what lies
    // outside the frame is cleared to black.
    void setWindow(int width, int height, int frameX, int frameY);
    std::vector<std::uint8_t> readPixels(int& width, int& height) const override;
    void contextLost() override;
    bool ready() const override { return program_.ready(); }

  private:
    // What one camera draws this frame.
    struct CameraPass {
        const Camera* camera = nullptr;
        std::optional<ViewVolume> view;
        Mat4 viewProjection{1.f};
        GlDrawList list;
        GlParticleDrawer::Batches particles;
    };
    void prepare(const RenderScene& scene);
    void record(const RenderScene& scene);
    bool shouldDraw(const RenderScene& scene) const;
    void submit(const RenderScene& scene);
    void drawWorld(const RenderScene& scene);
    void drawCamera(const RenderScene& scene, const CameraPass& pass, int originX, int originY,
                    int width, int height);
    void clear(const Camera& camera, int x, int y, int w, int h);
    bool firstCameraClearsFrame() const;
    bool drawsWorld() const;
    void clearWindow();
    void setCameraUniforms(GlProgram& program, const RenderScene& scene, const CameraPass& pass);
    bool ensureReady();
    void drawBatches(const std::vector<GlBatch>& batches, const Camera& camera);
    void setMaterial(const Material& material, const Camera& camera);
    void bindInstances(std::uint32_t firstInstance);

    GlProgram program_;  // textured
    GlProgram plain_;    // the same without the texture
    GlProgram* current_ = &program_;
    GlMeshCache meshes_;
    GlTextureCache textures_;
    GlParticleDrawer particles_;
    GlSceneTarget scaled_;
    std::vector<CameraPass> passes_;
    GLuint instanceBuffer_ = 0;
    GlOverlay* overlay_ = nullptr;
    Vec2 bend_{0.f};
    RenderStats stats_;
    RedrawRule rule_;
    float renderScale_ = 1.f;
    FrameRecord world_, ui_;            // this frame's
    FrameRecord drawnWorld_, drawnUi_;  // the last frame drawn
    double lastDrawn_ = -1e9;           // seconds, steady clock
    int width_ = 0, height_ = 0;        // the frame
    int windowWidth_ = 0, windowHeight_ = 0, frameX_ = 0, frameY_ = 0;
    long long frames_ = 0;
    bool failed_ = false;
    bool drew_ = false;
    bool redrawRequested_ = true;
};

}  // namespace dl
