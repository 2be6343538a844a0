#pragma once

namespace dl {

// Something drawn over the world after every camera, in screen pixels (the UI).
class GlOverlay {
  public:
    virtual ~GlOverlay() = default;
    // Returns the number of draw calls made.
    virtual int draw(int width, int height) = 0;
    // The GL names are gone: forget them; the next draw builds them again.
    virtual void contextLost() = 0;
};

}  // namespace dl
