/*
 * Registers the functions that write the game's own sections into the report's JSON. They run when
 * RunReport builds a report, so they read the state of that moment and not that of the
 * installation. GameRuntime::report installs them before its first build and keeps a flag so that
 * it happens once, as nothing here guards against a second call.
 */
#include "app/GameReport.h"

#include "ads/AdsReportSection.h"
#include "app/AutoplayBot.h"
#include "app/RunReport.h"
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
    // Reached only by a value outside the enumerators. With no default case above, compilers can
    // warn when a new state lacks a name.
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
    // A value outside the three lanes is reported as "two".
    return "two";
}

void addPlayer(ReportJson& report) {
    SceneObject* o = SceneObject::findWithTag("Player");
    auto* p = o ? o->getComponent<PlayerController_QLMTone>() : nullptr;
    // Without a tagged object that has the controller, the report simply has no "player" member,
    // so readers must allow for its absence.
    if (!p) return;
    Vec3 pos = o->transform().position();
    report["player"] = {{"state", stateName(p->CurrentState)},
                        {"lane", laneName(p->currentLane)},
                        {"x", reportSixDigits(pos.x)},
                        {"y", reportSixDigits(pos.y)},
                        {"z", reportSixDigits(pos.z)},
                        {"speed", reportSixDigits(p->speed)},
                        {"coins", p->Coin},
                        {"character", Playerselection_QLmtone::PlayerIndex},
                        {"touch_limit", p->hitCount}};
}

}  // namespace

void installGameReport() {
    RunReport::addContributor(addPlayer);
    // The order inside matters: the run's own members are written first, and zeros fill in only if
    // they left "run" out. Readers therefore find that member either way.
    RunReport::addContributor([](ReportJson& report) {
        runReportMembers(report);
        if (!report.contains("run"))
            report["run"] = {{"distance", 0}, {"multiplier", 0}, {"coins", 0}};
    });
    RunReport::addContributor(menuReportMembers);
    RunReport::addContributor(adsReportMember);
}

// The bot is captured by reference, so it must outlive every later report build; GameRuntime owns
// it in bot_.
void installAutoplayReport(const AutoplayBot& bot) {
    RunReport::addContributor([&bot](ReportJson& report) {
        report["autoplay"] = {{"runs", bot.runs()},
                              {"crashes", bot.crashes()},
                              {"running_seconds", reportSixDigits(bot.runningSeconds())},
                              {"first_crash_seconds", reportSixDigits(bot.firstCrashAt())},
                              {"continues", bot.continues()},
                              {"ended_runs", bot.endedRuns()},
                              {"stuck_runs", bot.stuckRuns()},
                              {"lowest_y", reportSixDigits(bot.lowestRunningY())}};
    });
}

}  // namespace dl
