/*
 * Assembles UI objects for scene code: the scene object comes first, then its parent or canvas,
 * then the layout, whose settings are applied last.
 */
#include "engine/ui/UiElement.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"

namespace dl {

SceneObject& createUiObject(std::string name, SceneObject* parent) {
    SceneObject& object = SceneObject::create(std::move(name));
    // Parented before the layout is added, so the size that RectLayout::onEnable records is
    // measured under this parent.
    if (parent) object.transform().setParent(&parent->transform(), false);
    object.addComponent<RectLayout>();
    return object;
}

SceneObject& createUiObject(std::string name, SceneObject& parent, Vec2 anchor, Vec2 position,
                            Vec2 size, Vec2 pivot) {
    SceneObject& object = createUiObject(std::move(name), &parent);
    auto* layout = object.getComponent<RectLayout>();
    layout->setAnchor(anchor);
    layout->setPivot(pivot);
    layout->setSize(size);
    layout->setAnchoredPosition(position);
    return object;
}

SceneObject& createCanvasObject(std::string name) {
    SceneObject& object = SceneObject::create(std::move(name));
    // The canvas goes on before the layout, whose parentFrame() looks for it on the same object.
    object.addComponent<Canvas>();
    object.addComponent<RectLayout>().fillParent();
    return object;
}

}  // namespace dl
