#include "run_ui/RunReportSection.h"

#include <cmath>

#include "engine/core/Handle.h"
#include "engine/core/NumberText.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "run_ui/IngameUiControlQLMTOne.h"
#include "run_ui/RunLinks.h"

namespace {

// Shortest text that reads back as the same float; JSON has no NaN or infinity.
std::string jsonNumber(float v) {
    return std::isfinite(v) ? dl::shortestText(v) : "0";
}

bool shown(const dl::ObjectRef& object) {
    return object && object->activeInHierarchy();
}

}  // namespace

std::string runScreenName() {
    IngameUiControlQLMTOne* hud = runlinks::find<IngameUiControlQLMTOne>();
    if (!hud) return "";
    if (shown(hud->GameEndMenuParent)) return "end";
    if (shown(hud->unSufficentCoins)) return "not-enough-coins";
    if (IngameUiControlQLMTOne::isGameEnd) return "continue";
    if (shown(hud->ResumeMenuParent)) return "paused";
    // Behind the mission dialog the run waits at time scale 0 until a control restarts time.
    if (dl::Time::timeScale() == 0.f) return "start";
    return "running";
}

std::vector<std::string> runReportMembers() {
    IngameUiControlQLMTOne* hud = runlinks::find<IngameUiControlQLMTOne>();
    if (!hud) return {};
    return {
        "\"run\": {\"distance\": " + jsonNumber(hud->inGameDistance) +
            ", \"multiplier\": " + std::to_string(hud->multiplierValue) +
            ", \"coins\": " + std::to_string(hud->inGameCoinCount) + "}",
        "\"screen\": \"" + runScreenName() + "\"",
        "\"continue_price\": " + jsonNumber(hud->lastOfferedPrice()),
    };
}
