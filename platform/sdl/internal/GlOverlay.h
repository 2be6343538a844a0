#pragma once

#include "engine/render/QualityTier.h"

namespace dl {

class FrameRecord;

// Something drawn over the world after every camera, in screen pixels (the UI). Each frame
// it is first laid out, then recorded (see FrameRecord) and, unless the frame is skipped,
// submitted.
class GlOverlay {
  public:
    virtual ~GlOverlay() = default;
    // Lays out this frame's overlay for a drawable of this many pixels.
    virtual void prepare(int width, int height) = 0;
    // Appends what the prepared overlay draws.
    virtual void record(FrameRecord& out) const = 0;
    // Draws what was prepared; returns the number of draw calls made.
    virtual int submit() = 0;
    // Writes the nearest depth wherever what was prepared is opaque, leaving the colour alone:
    // the world drawn after it skips those pixels, which the overlay paints over anyway.
    // Draws in the current viewport and scissor; returns the number of draw calls made.
    virtual int maskOpaque() { return 0; }
    // What was prepared covers the whole screen with something opaque: the world under it
    // need not be drawn.
    virtual bool hidesWorld() const { return false; }
    // prepare() and submit() together.
    int draw(int width, int height) {
        prepare(width, height);
        return submit();
    }
    // How its textures are read when drawn smaller than they are; set before the first draw.
    virtual void setFiltering(TextureFiltering) {}
    // The GL names are gone: forget them; the next draw builds them again.
    virtual void contextLost() = 0;
};

}  // namespace dl
