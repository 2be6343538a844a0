#pragma once

// Every static the game's behaviours keep across scenes back to a fresh process's value, so
// that one scene test's run does not leak into the next.
#include "engine/platform/Platform.h"
#include "engine/render/ShaderGlobals.h"
#include "menus/MainMenuScreens_QLMTone.h"
#include "menus/Playerselection_QLmtone.h"
#include "menus/buyPopUP_QLMTone.h"
#include "menus/levelSelection_QLMTONE.h"
#include "run_ui/GameEnd.h"
#include "run_ui/IngameUiControlQLMTOne.h"
#include "run_ui/MissionSSSS.h"
#include "tests/support/AdStatics.h"
#include "tests/support/TrackStatics.h"

namespace dl::test {

inline void resetGameStatics() {
    resetTrackStatics();
    IngameUiControlQLMTOne::isGameEnd = false;
    Playerselection_QLmtone::PlayerIndex = 0;
    buyPopUP_QLMTone::PlayerCost = 0;
    MissionSSSS::Train = 0;
    MainMenuScreens_QLMTone::currentScreen = MainMenuScreens_QLMTone::MenuScreens::mainmenu;
    levelSelection_QLMTONE::levelName.reset();
    IngameUiControlQLMTOne::IsFbshowwp = false;
    GameEnd::IsFbshoww = false;
    resetAdStatics();
    Platform::setActsAsAndroid(false);
    ShaderGlobals::clear();
}

}  // namespace dl::test
