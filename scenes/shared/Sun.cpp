/*
 * Creates the object that lights the track, at a fixed slant, leaving the light component's
 * settings at their defaults.
 */
#include "scenes/shared/Sun.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"

namespace dl {

SceneObject& buildSun() {
    SceneObject& sun = SceneObject::create("Directional Light");
    sun.transform().setEulerAngles({50.f, -30.f, 0.f});
    sun.addComponent<Light>();
    return sun;
}

}  // namespace dl
