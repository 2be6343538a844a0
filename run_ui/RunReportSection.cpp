/*
 * Reads the state of the run from the scene's overlay and adds it to the report. The screen name
 * is worked out from which menus are showing, then from the time scale.
 */
#include "run_ui/RunReportSection.h"

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "links/RunLinks.h"
#include "run_ui/IngameUiControlQLMTOne.h"

namespace {

// An object under a hidden parent counts as not shown, and so does an empty reference.
bool shown(const dl::ObjectRef& object) {
    return object && object->activeInHierarchy();
}

}  // namespace

// The order decides when several conditions hold: with isGameEnd set and the coins popup up, the
// answer is "not-enough-coins", not "continue". The pause menu is tested before the time scale
// because it also holds time at 0.
std::string runScreenName() {
    IngameUiControlQLMTOne* hud = runlinks::findIfAny<IngameUiControlQLMTOne>();
    if (!hud) return "";
    if (shown(hud->GameEndMenuParent)) return "end";
    if (shown(hud->unSufficentCoins)) return "not-enough-coins";
    if (IngameUiControlQLMTOne::isGameEnd) return "continue";
    if (shown(hud->ResumeMenuParent)) return "paused";
    // Behind the mission dialog the run waits at time scale 0 until a control restarts time.
    if (dl::Time::timeScale() == 0.f) return "start";
    return "running";
}

void runReportMembers(dl::ReportJson& report) {
    IngameUiControlQLMTOne* hud = runlinks::findIfAny<IngameUiControlQLMTOne>();
    if (!hud) return;
    report["run"] = {{"distance", dl::reportFloat(hud->inGameDistance)},
                     {"multiplier", hud->multiplierValue},
                     {"coins", hud->inGameCoinCount}};
    report["screen"] = runScreenName();
    report["continue_price"] = dl::reportFloat(hud->lastOfferedPrice());
}
