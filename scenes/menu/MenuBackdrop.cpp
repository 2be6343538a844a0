#include "scenes/menu/MenuBackdrop.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

namespace dl {

void buildMenuBackdrop() {
    SceneObject& eye = SceneObject::create("Main Camera");
    eye.setTag(Camera::kMainCameraTag);
    eye.addComponent<Camera>().clearColour = {0.3f, 0.4f, 0.5f, 1.f};
}

}  // namespace dl
