#pragma once

#include "platform/sdl/internal/GlApi.h"

#include <map>

#include "engine/render/Texture.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/UiGeometry.h"
#include "platform/sdl/internal/GlOverlay.h"
#include "platform/sdl/internal/GlProgram.h"
#include "platform/sdl/internal/GlTextureCache.h"

namespace dl {

class Image;
class RectLayout;
class Text;

// Draws the overlay over the world: every visible element of the active canvases, back to
// front, as the UI lays them out: images (sprites or generated shapes, tinted, filled
// horizontally, vertically or around the centre), labels, and controls in their pressed
// and non-interactable looks; an element whose transform turns it in the screen's plane is
// drawn turned about its pivot. Layout pixels are the input's screen pixels; they are
// scaled to the drawable, which is larger on a high-DPI screen.
class GlUiPainter final : public GlOverlay {
  public:
    GlUiPainter() = default;
    ~GlUiPainter() override;
    GlUiPainter(const GlUiPainter&) = delete;
    GlUiPainter& operator=(const GlUiPainter&) = delete;

    void prepare(int width, int height) override;
    void record(FrameRecord& out) const override;
    int submit() override;
    int maskOpaque() override;
    bool hidesWorld() const override { return hidesWorld_; }
    void contextLost() override;
    void setFiltering(TextureFiltering filtering) override { textures_.setFiltering(filtering); }

    bool hasFont() const { return fonts_.hasFont(); }

  private:
    void paintImage(const Image& image, Vec2 scale);
    void paintText(const Text& text, Vec2 scale);
    void turnAsItsTransform(const RectLayout& layout, std::size_t firstVertex, Vec2 scale);
    TexturePtr shapeTexture(int shape);
    bool ensureReady();
    bool ensurePlain();
    void upload();
    // The program for a run, in use, with its uniforms set.
    void useProgram(GlProgram& program);

    GlProgram program_;  // textured
    GlProgram plain_;    // plain colour, no texture read; built on its first use
    GlTextureCache textures_;
    FontLibrary fonts_;
    UiGeometry geometry_;
    std::map<int, TexturePtr> shapes_;
    GLuint vao_ = 0, vertices_ = 0, indices_ = 0;
    int width_ = 0, height_ = 0;
    bool hidesWorld_ = false;
    bool failed_ = false;
    bool plainFailed_ = false;
    bool uploaded_ = false;  // this frame's geometry is in the buffers
};

}  // namespace dl
