/*
 * Supplies the game's part of the report by registering functions with RunReport, each of which
 * appends ready-made JSON members to a list of strings. GameRuntime registers them just before it
 * builds the report, and the bot's section only when a bot plays. The values are read when the
 * functions run, not when they are registered, so they show the scene as it stands then.
 */
#include "app/GameReport.h"

#include "app/AutoplayBot.h"
#include "app/RunReport.h"
#include "ads/AdsReportSection.h"
#include "engine/core/SceneObject.h"
#include "menus/MenuReportSection.h"
#include "menus/Playerselection_QLmtone.h"
#include "player/PlayerController_QLMTone.h"
#include "run_ui/RunReportSection.h"

namespace dl {
namespace {

const char* stateName(PlayerStates s) {
    switch (s) {
        case PlayerStates::PlayerAlive:
            return "PlayerAlive";
        case PlayerStates::PlayerDead:
            return "PlayerDead";
        case PlayerStates::fly:
            return "fly";
        case PlayerStates::powerJump:
            return "powerJump";
        case PlayerStates::empty:
            return "empty";
        case PlayerStates::Tutorial:
            return "Tutorial";
        case PlayerStates::Idle:
            return "Idle";
    }
    // Reached only by a value outside the enumerators, which an enum converted from a plain number
    // can hold. The switch has no default, so compilers can warn when a state is added without a
    // name.
    return "empty";
}

const char* laneName(PlayerController_QLMTone::PlayerLane lane) {
    switch (lane) {
        case PlayerController_QLMTone::PlayerLane::one:
            return "one";
        case PlayerController_QLMTone::PlayerLane::two:
            return "two";
        case PlayerController_QLMTone::PlayerLane::three:
            return "three";
    }
    return "two";
}

void addPlayer(std::vector<std::string>& members) {
    SceneObject* o = SceneObject::findWithTag("Player");
    auto* p = o ? o->getComponent<PlayerController_QLMTone>() : nullptr;
    // Without a tagged object or its controller the report gets no "player" member at all, rather
    // than one filled with zeros, so whoever reads the JSON must expect it to be absent.
    if (!p) return;
    Vec3 pos = o->transform().position();
    members.push_back(
        "\"player\": {\"state\": " + RunReport::quote(stateName(p->CurrentState)) +
        ", \"lane\": " + RunReport::quote(laneName(p->currentLane)) +
        ", \"x\": " + RunReport::number(pos.x) + ", \"y\": " + RunReport::number(pos.y) +
        ", \"z\": " + RunReport::number(pos.z) + ", \"speed\": " + RunReport::number(p->speed) +
        ", \"coins\": " + std::to_string(p->Coin) +
        ", \"character\": " + std::to_string(Playerselection_QLmtone::PlayerIndex) +
        ", \"touch_limit\": " + std::to_string(p->hitCount) + "}");
}

}  // namespace

void installGameReport() {
    RunReport::addContributor(addPlayer);
    RunReport::addContributor([](std::vector<std::string>& members) {
        auto run = runReportMembers();
        // Unlike the player, the run keeps its place in the report when there is nothing to tell:
        // a "run" member with zeros stands in.
        if (run.empty())
            run.push_back("\"run\": {\"distance\": 0, \"multiplier\": 0, \"coins\": 0}");
        for (auto& m : run) members.push_back(std::move(m));
    });
    RunReport::addContributor([](std::vector<std::string>& members) {
        for (auto& m : menuReportMembers()) members.push_back(std::move(m));
    });
    RunReport::addContributor([](std::vector<std::string>& members) {
        members.push_back(adsReportMember());
    });
}

// The registered function holds a reference to the bot, not a copy, so the bot must still exist
// when the report is built. first_crash_seconds is negative if the runner has not crashed, so its
// sign has to be checked before it is used as a time.
void installAutoplayReport(const AutoplayBot& bot) {
    RunReport::addContributor([&bot](std::vector<std::string>& members) {
        members.push_back("\"autoplay\": {\"runs\": " + std::to_string(bot.runs()) +
                          ", \"crashes\": " + std::to_string(bot.crashes()) +
                          ", \"running_seconds\": " + RunReport::number(bot.runningSeconds()) +
                          ", \"first_crash_seconds\": " + RunReport::number(bot.firstCrashAt()) +
                          ", \"continues\": " + std::to_string(bot.continues()) +
                          ", \"ended_runs\": " + std::to_string(bot.endedRuns()) +
                          ", \"stuck_runs\": " + std::to_string(bot.stuckRuns()) +
                          ", \"lowest_y\": " + RunReport::number(bot.lowestRunningY()) + "}");
    });
}

}  // namespace dl
