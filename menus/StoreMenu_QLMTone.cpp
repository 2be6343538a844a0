#include "menus/StoreMenu_QLMTone.h"

#include "engine/core/SceneObject.h"
#include "menus/MenuActions.h"

void StoreMenu_QLMTone::OnButtonClick(const std::string& ButtonName) {
    if (ButtonName != "Back") return;
    if (StoreMenuParent) StoreMenuParent->setActive(false);
    if (mainMenuParent) mainMenuParent->setActive(true);
    playMenuClick();
}
