#include "menus/ExitParent_QLMTone.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "menus/MainMenuScreens_QLMTone.h"
#include "menus/MenuActions.h"

void ExitParent_QLMTone::OnButtonClick(const std::string& ButtonName) {
    if (ButtonName == "Yes") {
        playMenuClick();
        dl::Platform::quit();
    } else if (ButtonName == "No") {
        playMenuClick();
        showPanel(exitParent, false);
        showPanel(mainMenuParent, true);
        showPanel(totalCoinsParent, true);
        // A value of no screen: the back key on the main menu now re-shows it instead of
        // quitting.
        MainMenuScreens_QLMTone::currentScreen = MainMenuScreens_QLMTone::kNoScreen;
    }
}
