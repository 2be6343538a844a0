/*
 * Lets the base toggle handle the click, then picks the colour from isOn().
 */
#include "menus/ToggleButton.h"

#include "engine/ui/Image.h"

void ToggleButton::onPointerClick() {
    dl::Toggle::onPointerClick();
    if (dl::Image* picture = image()) picture->setColor(isOn() ? pressedColor() : normalColor());
}
