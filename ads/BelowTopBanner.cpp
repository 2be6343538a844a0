#include "ads/BelowTopBanner.h"

#include "engine/ads/AdNetworks.h"
#include "engine/ui/RectLayout.h"

void BelowTopBanner::onStart() {
    if (const auto* layout = getComponent<dl::RectLayout>()) rest_ = layout->anchoredPosition();
}

void BelowTopBanner::onFrame() {
    auto* layout = getComponent<dl::RectLayout>();
    if (!layout) return;
    // The cover is in screen pixels; the layout moves in canvas units.
    const float perUnit = layout->pixelsPerUnit().y;
    const float cover = perUnit > 0.f ? dl::AdNetworks::topBannerCover() / perUnit : 0.f;
    // Only a change moves it: a move, even to where it stands, counts as a change of the
    // picture and would draw a still screen again every frame.
    const dl::Vec2 wanted{rest_.x, rest_.y - cover};
    if (layout->anchoredPosition() != wanted) layout->setAnchoredPosition(wanted);
}
