#include "menus/MenuReportSection.h"

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "engine/store/Prefs.h"
#include "links/RunLinks.h"
#include "menus/CharacterOffers.h"
#include "menus/MainMenuScreens_QLMTone.h"
#include "menus/Playerselection_QLmtone.h"
#include "menus/PowerUpUpgrades.h"
#include "persistence/CoinBalance.h"
#include "persistence/PrefsKeys.h"
#include "persistence/TotalCoins_QLMTone.h"
#include "run_ui/MissionLadder.h"

namespace {

constexpr int kMenuScene = 1;

dl::ReportJson taskMember(const MissionTask& task, int count) {
    return {{"label", MissionLadder::label(task, count)},
            {"count", count},
            {"done", MissionLadder::done(count)}};
}

// Always three tasks. Before the missions are set up (a run opened on a fresh store, before
// any menu), the first level's as the menu's first visit will open them, at their starts; once
// all ten levels are done, the last level's, which the panel keeps showing.
dl::ReportJson missionsMember() {
    const int number = dl::Prefs::getInt(PrefsKeys::kMission, 0);
    const bool setUp = number >= MissionLadder::kFirstLevel;
    const MissionLevel* level = MissionLadder::level(
        std::clamp(number, MissionLadder::kFirstLevel, MissionLadder::kLastLevel));
    dl::ReportJson tasks = dl::ReportJson::array();
    for (const MissionTask& task : level->tasks) {
        const int count = setUp ? dl::Prefs::getInt(task.counterKey, task.readDefault) : task.start;
        tasks.push_back(taskMember(task, count));
    }
    return {{"level", number}, {"tasks", std::move(tasks)}};
}

int walletBalance() {
    if (TotalCoins_QLMTone* wallet = runlinks::findIfAny<TotalCoins_QLMTone>())
        return wallet->totalCoins;
    return spendableCoins();
}

// The character shown on the character screen (the one the next run takes).
dl::ReportJson characterMember() {
    const int index = Playerselection_QLmtone::PlayerIndex;
    const CharacterOffer* offer = characterOffer(index);
    return {{"index", index},
            {"name", offer ? std::string(offer->name) : std::string()},
            {"owned", characterOwned(index)}};
}

dl::ReportJson upgradesMember() {
    dl::ReportJson levels = dl::ReportJson::object();
    for (const PowerUpUpgrade& u : kPowerUpUpgrades)
        levels[u.name] = dl::Prefs::getInt(u.levelKey, 0);
    return levels;
}

}  // namespace

void menuReportMembers(dl::ReportJson& report) {
    if (dl::SceneManager::activeSceneIndex() == kMenuScene) {
        report["menu_screen"] =
            MainMenuScreens_QLMTone::screenName(MainMenuScreens_QLMTone::currentScreen);
        report["wallet"] = walletBalance();
        report["character"] = characterMember();
        report["upgrades"] = upgradesMember();
    }
    report["missions"] = missionsMember();
}
