#include "menus/MenuReportSection.h"

#include <algorithm>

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

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string taskMember(const MissionTask& task, int count) {
    return "{\"label\": " + quoted(MissionLadder::label(task, count)) +
           ", \"count\": " + std::to_string(count) +
           ", \"done\": " + (MissionLadder::done(count) ? "true" : "false") + "}";
}

// Always three tasks. Before the missions are set up (a run opened on a fresh store, before
// any menu), the first level's as the menu's first visit will open them, at their starts; once
// all ten levels are done, the last level's, which the panel keeps showing.
std::string missionsMember() {
    const int number = dl::Prefs::getInt(PrefsKeys::kMission, 0);
    const bool setUp = number >= MissionLadder::kFirstLevel;
    const MissionLevel* level = MissionLadder::level(
        std::clamp(number, MissionLadder::kFirstLevel, MissionLadder::kLastLevel));
    std::string tasks;
    for (const MissionTask& task : level->tasks) {
        const int count = setUp ? dl::Prefs::getInt(task.counterKey, task.readDefault) : task.start;
        tasks += (tasks.empty() ? "" : ", ") + taskMember(task, count);
    }
    return "\"missions\": {\"level\": " + std::to_string(number) + ", \"tasks\": [" + tasks + "]}";
}

int walletBalance() {
    if (TotalCoins_QLMTone* wallet = runlinks::find<TotalCoins_QLMTone>())
        return wallet->totalCoins;
    return spendableCoins();
}

// The character shown on the character screen (the one the next run takes).
std::string characterMember() {
    const int index = Playerselection_QLmtone::PlayerIndex;
    const CharacterOffer* offer = characterOffer(index);
    return "\"character\": {\"index\": " + std::to_string(index) +
           ", \"name\": " + quoted(offer ? offer->name : "") +
           ", \"owned\": " + (characterOwned(index) ? "true" : "false") + "}";
}

std::string upgradesMember() {
    std::string levels;
    for (const PowerUpUpgrade& u : kPowerUpUpgrades)
        levels += std::string(levels.empty() ? "" : ", ") + "\"" + u.name +
                  "\": " + std::to_string(dl::Prefs::getInt(u.levelKey, 0));
    return "\"upgrades\": {" + levels + "}";
}

}  // namespace

std::vector<std::string> menuReportMembers() {
    std::vector<std::string> members;
    if (dl::SceneManager::activeSceneIndex() == kMenuScene) {
        members.push_back(
            "\"menu_screen\": " +
            quoted(MainMenuScreens_QLMTone::screenName(MainMenuScreens_QLMTone::currentScreen)));
        members.push_back("\"wallet\": " + std::to_string(walletBalance()));
        members.push_back(characterMember());
        members.push_back(upgradesMember());
    }
    members.push_back(missionsMember());
    return members;
}
