#pragma once

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "links/RunLinks.h"

// The two steps every menu handler is made of.

// The click a menu button plays, through the scene's sound service.
inline void playMenuClick() {
    runlinks::playSound("Click");
}

// Shows or hides a panel; an unset panel is left alone.
inline void showPanel(const dl::ObjectRef& panel, bool on) {
    if (panel) panel->setActive(on);
}
