/*
 * Accumulates a uv offset every frame and writes it to one material's texture.
 */
#include "track/ScrollingUv.h"

#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"

void ScrollingUv::onAfterFrame() {
    // Advances before the checks, so time spent with the renderer disabled still counts.
    uvOffset += uvAnimationRate * dl::Time::deltaTime();
    auto* renderer = getComponent<dl::MeshRenderer>();
    if (!renderer || !renderer->enabled() || materialIndex < 0) return;
    renderer->material(static_cast<std::size_t>(materialIndex))
        .setTextureOffset(textureName, uvOffset);
}
