/*
 * Turns main menu button presses into panel changes, store links, ad requests and the choice of
 * run. A handler that opens a side screen also writes MainMenuScreens_QLMTone::currentScreen,
 * since the back key relies on that record. The run choice travels through the static
 * MissionSSSS::Train, which the loading panel reads later to pick the scene.
 */
#include "menus/MainMenu_QLmtone.h"

#include "ads/AdCalls.h"
#include "ads/AdsManagerN.h"
#include "ads/FBADsManagertwo.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "menus/MainMenuScreens_QLMTone.h"
#include "menus/MenuActions.h"
#include "run_ui/MissionSSSS.h"

using Screen = MainMenuScreens_QLMTone::MenuScreens;

// The time scale is global and outlives a scene, so a run left paused or slowed would otherwise
// carry over into the menu.
void MainMenu_QLmtone::onStart() {
    dl::Time::setTimeScale(1.f);
    AdCalls::primary(&FBADsManagertwo::LoadBanner);
}

// Hides the main menu panel alone; a caller that may come from another panel has to hide that one
// itself.
void MainMenu_QLmtone::openScreen(const dl::ObjectRef& panel) {
    showPanel(MainMenuParent, false);
    showPanel(panel, true);
}

void MainMenu_QLmtone::OnButtunClick(const std::string& ButtonName) {
    if (ButtonName == "Play") {
        // Only asks for an ad. The character screen is opened by GameModeS.
        AdCalls::primary(&FBADsManagertwo::ShowInterstitial);
    } else if (ButtonName == "Credits") {
        playMenuClick();
        openScreen(CreditsMenuParent);
        MainMenuScreens_QLMTone::currentScreen = Screen::CredtsMenu;
    } else if (ButtonName == "Exit") {
        AdCalls::secondary(&AdsManagerN::showZentri);
        playMenuClick();
        // The record is not changed here, so while the confirmation is open the back key still
        // acts on the screen recorded before it.
        openScreen(exitParent);
        showPanel(totalCoinsParent, false);
    } else if (ButtonName == "Missions") {
        openScreen(missionsParent);
        playMenuClick();
        // The value the store records too; the back key treats both alike.
        MainMenuScreens_QLMTone::currentScreen = Screen::StoreMenu;
    } else if (ButtonName == "Store") {
        // openScreen does not cover the character panel, which would stay visible behind the
        // store.
        showPanel(PlayerSelectionmenuParent, false);
        openScreen(StoreMunuParent);
        playMenuClick();
        MainMenuScreens_QLMTone::currentScreen = Screen::StoreMenu;
    } else if (ButtonName == "More") {
        dl::Platform::openUrl("market://search?q=pub:" + PublisherName);
        playMenuClick();
    } else if (ButtonName == "Review") {
        dl::Platform::openUrl("market://details?id=" + BundleIdentifier);
        playMenuClick();
    } else if (ButtonName == "PrivacyPolicy") {
        dl::Platform::openUrl(dl::Platform::privacyPolicyUrl);
    }
}

void MainMenu_QLmtone::GameModeS() {
    AdCalls::primary(&FBADsManagertwo::ShowInterstitial2);
    playMenuClick();
    openScreen(PlayerSelectionmenuParent);
    MainMenuScreens_QLMTone::currentScreen = Screen::playerSelectionMenu;
}

void MainMenu_QLmtone::MissionS1() {
    AdCalls::secondary(&AdsManagerN::showZentriInterstitial2);
    playMenuClick();
    // Only records the choice: with 1 the loading panel later loads "gameplay T", with any other
    // value "gamePlay".
    MissionSSSS::Train = 1;
}

void MainMenu_QLmtone::MissionS2() {
    AdCalls::secondary(&AdsManagerN::showZentriInterstitial2);
    playMenuClick();
    MissionSSSS::Train = 0;
}
