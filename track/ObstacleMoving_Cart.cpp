#include "track/ObstacleMoving_Cart.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {
constexpr float kSpeed = 20.f;  // units per second along the own -z
}  // namespace

void ObstacleMoving_Cart::onFrame() {
    if (!isVisible) return;
    transform().translate({0.f, 0.f, -kSpeed * dl::Time::deltaTime()}, dl::Space::Self);
}

// Once seen, the cart keeps driving even out of view.
void ObstacleMoving_Cart::onBecameVisible() {
    isVisible = true;
}
