#include "menus/MenuReportSection.h"

#include "engine/core/SceneManager.h"
#include "engine/store/Prefs.h"
#include "menus/CharacterOffers.h"
#include "menus/MainMenuScreens_QLMTone.h"
#include "menus/Playerselection_QLmtone.h"
#include "menus/PowerUpUpgrades.h"
#include "persistence/CoinBalance.h"
#include "persistence/PrefsKeys.h"
#include "persistence/TotalCoins_QLMTone.h"
#include "run_ui/MissionLadder.h"
#include "run_ui/RunLinks.h"

namespace {

constexpr int kMenuScene = 1;

dl::ReportJson taskMember(const MissionTask& task) {
    const int count = dl::Prefs::getInt(task.counterKey, task.readDefault);
    return {{"label", MissionLadder::label(task, count)},
            {"count", count},
            {"done", MissionLadder::done(count)}};
}

dl::ReportJson missionsMember() {
    const int number = dl::Prefs::getInt(PrefsKeys::kMission, 0);
    dl::ReportJson tasks = dl::ReportJson::array();
    if (const MissionLevel* level = MissionLadder::level(number))
        for (const MissionTask& task : level->tasks) tasks.push_back(taskMember(task));
    return {{"level", number}, {"tasks", std::move(tasks)}};
}

int walletBalance() {
    if (TotalCoins_QLMTone* wallet = runlinks::find<TotalCoins_QLMTone>())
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
