/*
 * Only "Back" acts, swapping credits for the main menu; a panel reference that is empty is
 * skipped.
 */
#include "menus/CreditsMenu_qlmtone.h"

#include "engine/core/SceneObject.h"
#include "menus/MenuActions.h"

void CreditsMenu_qlmtone::OnButtonClick(const std::string& ButtonName) {
    if (ButtonName != "Back") return;
    if (CreditsMenuParent) CreditsMenuParent->setActive(false);
    if (MainMenuParent) MainMenuParent->setActive(true);
    playMenuClick();
}
