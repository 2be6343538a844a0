#include "menus/LogoFadeIn.h"

#include <algorithm>

#include "engine/core/Time.h"

void LogoFadeIn::onStart() {
    // An unset part still adds an entry, so both lists share the same indices.
    for (const auto& part : parts) fullAlpha_.push_back(part ? part->color().w : 1.f);
    setAlpha(0.f);
}

void LogoFadeIn::onFrame() {
    elapsed_ += dl::Time::deltaTime();
    // A zero or negative duration shows the logo in full on the first frame.
    const float t = seconds > 0.f ? std::clamp(elapsed_ / seconds, 0.f, 1.f) : 1.f;
    setAlpha(t * t * (3.f - 2.f * t));  // eases in and out
}

void LogoFadeIn::setAlpha(float alpha) {
    for (std::size_t i = 0; i < parts.size(); ++i) {
        dl::Graphic* part = parts[i].get();
        if (!part) continue;
        dl::Vec4 c = part->color();
        // Scaling the starting alpha lets a part set to 0.5 end at 0.5, not 1.
        c.w = fullAlpha_[i] * alpha;
        part->setColor(c);
    }
}
