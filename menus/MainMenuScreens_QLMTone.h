#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

// The menu scene's screen switcher: one screen's panel shows at a time (the coin counter
// beside most), and the back key steps back by the screen the player was last recorded on.
class MainMenuScreens_QLMTone : public dl::Behaviour {
  public:
    enum class MenuScreens : std::int32_t {
        mainmenu = 0,
        playerSelectionMenu = 1,
        ControlselectionMenu = 2,
        CredtsMenu = 3,
        ByPopupMenu = 4,
        UnSufficentCoinsMenu = 5,
        LevelSelectionMenu = 6,
        StoreMenu = 7,
        // 8 names no screen: the exit panel's "No" records it.
        Missions = 9,
    };
    static constexpr MenuScreens kNoScreen = static_cast<MenuScreens>(8);

    dl::ObjectRef MainMenuParent, LoadingMenuParent, PlayerSelectionParent,
        ControlselectionMenuParent, CredtsMenuParent, ByPopupMenuParent,
        UnSufficentCoinsMenuParent, LevelSelectionMenuParent, StoreMenuParent;
    dl::ObjectRef UnsufficentCoinsForPlayerselectionMenu;
    dl::ObjectRef TotalCoinsParent;
    dl::ObjectRef missionsParent;
    // Kept for the app's life; the menu scene's start sets it back to the main menu. Returning
    // to the main menu by a Back button or the back key leaves it as it was.
    inline static MenuScreens currentScreen = MenuScreens::mainmenu;

    // Hides every screen's panel, the coin counter and the exit panel excepted.
    void DeActive();
    // What the device's back key does on the current screen.
    void goBack();

    // The enumerator's name, or the number for a value that names no screen.
    static std::string screenName(MenuScreens screen);

  protected:
    void onStart() override;
    void onFrame() override;

  private:
    void showOnly(const dl::ObjectRef& panel);
};
