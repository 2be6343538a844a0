#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace dl {

enum class ImageType { Simple, Filled };
// Horizontal fills from the left (origin 0) or the right (origin 1); Vertical from the
// bottom (0) or top (1); Radial360 sweeps around the centre starting at the top.
enum class FillMethod { Horizontal, Vertical, Radial360 };

// A sprite drawn in its element's rect, tinted by the colour; a filled image shows only the
// fill amount of it (power-up timer bars).
class Image : public Graphic {
  public:
    Image() : Graphic(true) {}

    const Sprite& sprite() const { return sprite_; }
    void setSprite(Sprite sprite) { sprite_ = std::move(sprite); }

    ImageType type() const { return type_; }
    void setType(ImageType type) { type_ = type; }
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod method) { fillMethod_ = method; }
    int fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(int origin) { fillOrigin_ = origin; }
    bool fillClockwise() const { return fillClockwise_; }
    void setFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    // Between 0 (empty) and 1 (full); a value outside is stored as the nearest bound.
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);

    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool on) { preserveAspect_ = on; }
    // Where the sprite is drawn: the element's rect, narrowed to the sprite's aspect when
    // preserveAspect is on, before the fill is applied.
    Rect drawRect() const;

  private:
    Sprite sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float fillAmount_ = 1.f;
    bool preserveAspect_ = false;
};

}  // namespace dl
