/*
 * Switches the menu panels and answers the back key from a recorded screen, not from which panel
 * is visible. The record, currentScreen, is static and shared: handlers in other menu classes set
 * it when they open a screen, and goBack reads it to choose the panel to return to. Every switch
 * made here goes through showOnly, which clears the listed panels before showing one.
 */
#include "menus/MainMenuScreens_QLMTone.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "menus/MenuActions.h"

using Screen = MainMenuScreens_QLMTone::MenuScreens;

void MainMenuScreens_QLMTone::onStart() {
    currentScreen = Screen::mainmenu;
    showOnly(MainMenuParent);
}

// The buy popup takes the back key for itself while it is shown.
void MainMenuScreens_QLMTone::onFrame() {
    // activeInHierarchy also needs the popup's parents to be active, so a popup under a hidden
    // parent does not hold the back key.
    const bool popupShown = ByPopupMenuParent && ByPopupMenuParent->activeInHierarchy();
    if (dl::Input::keyDown(dl::Key::Escape) && !popupShown) goBack();
}

void MainMenuScreens_QLMTone::DeActive() {
    for (const dl::ObjectRef* panel :
         {&MainMenuParent, &LoadingMenuParent, &PlayerSelectionParent, &ControlselectionMenuParent,
          &CredtsMenuParent, &ByPopupMenuParent, &UnSufficentCoinsMenuParent,
          &LevelSelectionMenuParent, &StoreMenuParent, &UnsufficentCoinsForPlayerselectionMenu,
          &missionsParent})
        showPanel(*panel, false);
}

// Hiding comes first because the wanted panel is itself in DeActive's list; the other order would
// leave nothing showing.
void MainMenuScreens_QLMTone::showOnly(const dl::ObjectRef& panel) {
    DeActive();
    showPanel(panel, true);
}

// No click is played for the back key. The exit panel's "No" leaves a value that names no
// screen; the key treats it as a secondary screen.
void MainMenuScreens_QLMTone::goBack() {
    // Tested before the switch, whose default would ignore the value. The record is left at 8, so
    // further presses show the main menu again.
    if (currentScreen == kNoScreen) {
        showOnly(MainMenuParent);
        return;
    }
    switch (currentScreen) {
        case Screen::mainmenu:
            dl::Platform::quit();
            break;
        // Recording the new screen lets repeated presses walk back: 2 goes to 6, then 6 to 1, then
        // 1 to the main menu. The coin counter needs its own call because showOnly handles just
        // the one panel.
        case Screen::ControlselectionMenu:
            showOnly(LevelSelectionMenuParent);
            currentScreen = Screen::LevelSelectionMenu;
            showPanel(TotalCoinsParent, true);
            break;
        case Screen::ByPopupMenu:
            showOnly(PlayerSelectionParent);
            break;
        case Screen::LevelSelectionMenu:
            showOnly(PlayerSelectionParent);
            currentScreen = Screen::playerSelectionMenu;
            break;
        case Screen::playerSelectionMenu:
        case Screen::CredtsMenu:
        case Screen::UnSufficentCoinsMenu:
        case Screen::StoreMenu:
        case Screen::Missions:
            showOnly(MainMenuParent);
            break;
        default:
            break;
    }
}

std::string MainMenuScreens_QLMTone::screenName(MenuScreens screen) {
    switch (screen) {
        case Screen::mainmenu:
            return "mainmenu";
        case Screen::playerSelectionMenu:
            return "playerSelectionMenu";
        case Screen::ControlselectionMenu:
            return "ControlselectionMenu";
        case Screen::CredtsMenu:
            return "CredtsMenu";
        case Screen::ByPopupMenu:
            return "ByPopupMenu";
        case Screen::UnSufficentCoinsMenu:
            return "UnSufficentCoinsMenu";
        case Screen::LevelSelectionMenu:
            return "LevelSelectionMenu";
        case Screen::StoreMenu:
            return "StoreMenu";
        case Screen::Missions:
            return "Missions";
    }
    // Reached by values outside the enumerators, so kNoScreen is reported as "8".
    return std::to_string(static_cast<int>(screen));
}
