#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/platform/BuildSettings.h"

// The main menu's buttons: the run modes, the side screens, the store links and the exit
// confirmation. Ad requests go out only on Android.
class MainMenu_QLmtone : public dl::Behaviour {
  public:
    dl::ObjectRef MainMenuParent, CreditsMenuParent, StoreMunuParent, PlayerSelectionmenuParent,
        missionsParent, exitParent, totalCoinsParent;
    // The app's store identifier, for the rate link. A setting of the build.
    inline static std::string BundleIdentifier = dl::build::kStoreIdentifier;
    // The publisher whose games the "More" link lists. A setting of the build.
    inline static std::string PublisherName = dl::build::kPublisherName;

    void OnButtunClick(const std::string& ButtonName);
    // Bound directly to their buttons.
    void GameModeS();
    void MissionS1();  // the training run
    void MissionS2();  // the normal run

  protected:
    void onStart() override;

  private:
    void openScreen(const dl::ObjectRef& panel);
};
