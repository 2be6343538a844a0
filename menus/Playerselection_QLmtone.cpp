#include "menus/Playerselection_QLmtone.h"

#include "engine/core/SceneObject.h"
#include "menus/MainMenuScreens_QLMTone.h"
#include "menus/MenuActions.h"
#include "run_ui/AdRequests.h"

void Playerselection_QLmtone::OnButtonClick(const std::string& ButtonName) {
    if (ButtonName == "Select") {
        AdRequests::send(AdRequests::HideBanner);
        AdRequests::send(AdRequests::LoadBanner2);
        AdRequests::send(AdRequests::showZentriInterstitial);
        playMenuClick();
        showPanel(PlayerSelectionMenu, false);
        showPanel(loadingParent, true);  // the loading screen starts the run
    } else if (ButtonName == "Worlds") {
        playMenuClick();
        showPanel(PlayerSelectionMenu, false);
        showPanel(LevelSelectionParent, true);
        MainMenuScreens_QLMTone::currentScreen =
            MainMenuScreens_QLMTone::MenuScreens::LevelSelectionMenu;
    } else if (ButtonName == "Back") {
        playMenuClick();
        showPanel(PlayerSelectionMenu, false);
        showPanel(MainMenuParent, true);
    }
}
