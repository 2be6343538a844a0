#include "track/ScrolingTexture.h"

#include "engine/core/Time.h"

void ScrolingTexture::onStart() {
    rend = getComponent<dl::MeshRenderer>();
}

// Driven by the game clock itself, so every scrolling surface stays in step.
void ScrolingTexture::onFrame() {
    if (!rend) return;
    rend->material().setTextureOffset(dl::Material::kMainTexture,
                                      {dl::Time::time() * scrollSpeed, 0.f});
}
