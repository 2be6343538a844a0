#include "engine/ui/Image.h"

#include <cmath>

namespace dl {

void Image::setFillAmount(float amount) {
    fillAmount_ = std::isnan(amount) ? 0.f : clamp01(amount);
}

Rect Image::drawRect() const {
    Rect r = screenRect();
    Vec2 natural = sprite_.pixelSize;
    if (!preserveAspect_ || natural.x <= 0.f || natural.y <= 0.f || r.width() <= 0.f ||
        r.height() <= 0.f)
        return r;
    // The largest rect of the sprite's aspect that fits, centred.
    float scale = std::min(r.width() / natural.x, r.height() / natural.y);
    Vec2 half = natural * scale * 0.5f;
    return Rect{r.center() - half, r.center() + half};
}

}  // namespace dl
