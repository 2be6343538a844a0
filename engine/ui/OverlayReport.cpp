/*
 * Builds a text snapshot of the overlay from UiSubsystem::drawOrder, so the lines keep its
 * back-to-front order. Each element's own enabled components are turned into words, and the
 * object's path from its scene root goes in front. An element with nothing to describe gets no
 * line, so a plain container shows up only inside its children's paths.
 */
#include "engine/ui/OverlayReport.h"

#include <cstdio>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSubsystem.h"

namespace dl {
namespace {

std::string pathOf(const SceneObject& object) {
    std::string path = object.name();
    for (const SceneObject* p = object.parentObject(); p; p = p->parentObject())
        path = p->name() + "/" + path;
    return path;
}

// %g drops trailing zeros: 0.5f gives "0.5" and 1.f gives "1".
std::string number(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(v));
    return buffer;
}

// Each part brings its own leading space, so the result joins straight onto a path, and an empty
// result means there is nothing to report.
std::string describeParts(const SceneObject& object) {
    std::string parts;
    if (const Button* b = object.getComponent<Button>(); b && b->isActiveAndEnabled())
        parts += b->interactable() ? " button" : " button (not interactable)";
    if (const Toggle* t = object.getComponent<Toggle>(); t && t->isActiveAndEnabled())
        parts += t->isOn() ? " toggle on" : " toggle off";
    if (const Text* t = object.getComponent<Text>(); t && t->isActiveAndEnabled())
        parts += " text \"" + t->text() + "\"";
    if (const Image* i = object.getComponent<Image>(); i && i->isActiveAndEnabled()) {
        parts += " image";
        if (i->type() == ImageType::Filled) parts += " fill " + number(i->fillAmount());
    }
    return parts;
}

}  // namespace

std::vector<std::string> describeOverlay() {
    std::vector<std::string> lines;
    for (const RectLayout* layout : UiSubsystem::drawOrder()) {
        std::string parts = describeParts(layout->object());
        if (!parts.empty()) lines.push_back(pathOf(layout->object()) + parts);
    }
    return lines;
}

}  // namespace dl
