#include "track/ObstacleMoving_Cart.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void ObstacleMoving_Cart::onFrame() {
    if (!isVisible) return;
    transform().translate({0.f, 0.f, -kSpeed * dl::Time::deltaTime()}, dl::Space::Self);
}

// Once seen, the cart keeps driving even out of view.
void ObstacleMoving_Cart::onBecameVisible() {
    isVisible = true;
}
