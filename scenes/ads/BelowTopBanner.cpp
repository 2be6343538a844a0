#include "scenes/ads/BelowTopBanner.h"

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
    layout->setAnchoredPosition({rest_.x, rest_.y - cover});
}
