/*
 * Turns a world button into a stored choice and moves on to the control screen, while "BACK"
 * returns to the character screen and stores nothing. Other names do nothing, not even click.
 */
#include "menus/levelSelection_QLMTONE.h"

#include "engine/core/SceneObject.h"
#include "menus/MainMenuScreens_QLMTone.h"
#include "menus/MenuActions.h"

void levelSelection_QLMTONE::OnButtonClick(const std::string& ButtonName) {
    if (ButtonName == "Level1") {
        chooseWorld("GamePlay", OpeningWorld::Temple);
        playMenuClick();
    } else if (ButtonName == "Level2") {
        chooseWorld("cityGameplay", OpeningWorld::City);
        playMenuClick();
    } else if (ButtonName == "Level3") {
        playMenuClick();  // this one clicks before the screens change
        chooseWorld("NightGameplay", OpeningWorld::Night);
    } else if (ButtonName == "BACK") {
        showPanel(LevelSelectionParent, false);
        showPanel(PlayerSelectionMenu, true);
        playMenuClick();
    }
}

// "Level2", for example, puts "cityGameplay" in levelName, saves City, swaps the panels and marks
// the control screen as current.
void levelSelection_QLMTONE::chooseWorld(const char* name, OpeningWorld world) {
    levelName = name;
    saveOpeningWorld(world);
    showPanel(ControlSelection, true);
    showPanel(LevelSelectionParent, false);
    MainMenuScreens_QLMTone::currentScreen =
        MainMenuScreens_QLMTone::MenuScreens::ControlselectionMenu;
}
