#include "menus/Playerselection_QLmtone.h"

#include "ads/AdCalls.h"
#include "ads/AdsManagerN.h"
#include "ads/FBADsManagertwo.h"
#include "engine/core/SceneObject.h"
#include "menus/MainMenuScreens_QLMTone.h"
#include "menus/MenuActions.h"

void Playerselection_QLmtone::OnButtonClick(const std::string& ButtonName) {
    if (ButtonName == "Select") {
        AdCalls::primary(&FBADsManagertwo::HideBanner);
        AdCalls::primary(&FBADsManagertwo::LoadBanner2);
        AdCalls::secondary(&AdsManagerN::showZentriInterstitial);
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
