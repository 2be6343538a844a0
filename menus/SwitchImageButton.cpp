/*
 * Starts on image1; each press shows the picture `on` selects and then flips it, so the first
 * press shows image2.
 */
#include "menus/SwitchImageButton.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

void SwitchImageButton::onStart() {
    showSprite(image1);
}

void SwitchImageButton::ChangeButtonImage() {
    showSprite(on ? image2 : image1);
    on = !on;
}

void SwitchImageButton::showSprite(const dl::Sprite& sprite) {
    if (auto* picture = object().getComponent<dl::Image>()) picture->setSprite(sprite);
}
