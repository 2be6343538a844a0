#pragma once

#include "platform/sdl/internal/GlApi.h"

#include "platform/sdl/internal/GlProgram.h"

namespace dl {

// An off-screen picture of the world at fewer pixels than the screen (a colour texture and a
// depth buffer), stretched over the whole screen afterwards: on a dense phone screen the world
// costs the square of the scale, while the overlay is still drawn at full resolution on top.
class GlSceneTarget {
  public:
    GlSceneTarget() = default;
    ~GlSceneTarget();
    GlSceneTarget(const GlSceneTarget&) = delete;
    GlSceneTarget& operator=(const GlSceneTarget&) = delete;

    // Draws from now on go to a picture of width × height (made or resized here). False,
    // with one log line, when the driver cannot make one: then draw to the screen.
    bool bind(int width, int height);
    // Back to the screen, where the picture then covers the rectangle at (x, y) of width ×
    // height pixels (the game's frame), stretched to its size: smoothly, or (cheaper on a
    // software renderer, which pays about as much for a smooth stretch as for the world at
    // full size) each pixel of the picture repeated.
    void present(int x, int y, int width, int height);
    void setSmooth(bool smooth) { smooth_ = smooth; }
    void forget();

  private:
    void release();
    bool ensureProgram();

    GLuint framebuffer_ = 0, colour_ = 0, depth_ = 0, vao_ = 0;
    GlProgram program_;
    int width_ = 0, height_ = 0;
    bool failed_ = false;
    bool smooth_ = true;
};

}  // namespace dl
