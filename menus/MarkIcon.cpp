/*
 * Builds the store link from IconID1; closing deactivates the icon's whole object.
 */
#include "menus/MarkIcon.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"

void MarkIcon::clickonIcon() {
    dl::Platform::openUrl("market://details?id=" + IconID1);
}

void MarkIcon::closethisIcon() {
    object().setActive(false);
}
