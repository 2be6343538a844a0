/*
 * Switches menu panels by exact button name: both control schemes lead to the loading panel alike,
 * "Back" reopens level selection, and other names change nothing.
 */
#include "menus/ControlSelection_QLMTone.h"

#include "engine/core/SceneObject.h"
#include "menus/MenuActions.h"

void ControlSelection_QLMTone::OnButtonClic(const std::string& ButtonName) {
    if (ButtonName == "AccelarationMode" || ButtonName == "ButtonMode") {
        playMenuClick();
        showPanel(LoadingMenuParent, true);
        showPanel(ControlSelectionParent, false);
        showPanel(TotalCoinsParent, false);
    } else if (ButtonName == "Back") {
        playMenuClick();
        showPanel(ControlSelectionParent, false);
        showPanel(LevelSelectionParent, true);
    }
}
