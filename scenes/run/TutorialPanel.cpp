// The tutorial of the first two runs: a prompt and an arrow for each of the four moves.
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "run_ui/IngameUiControlQLMTOne.h"
#include "run_ui/ShowWhileTimeRuns.h"
#include "run_ui/Tutorials.h"
#include "scenes/run/RunOverlayParts.h"
#include "scenes/shared/OverlayKit.h"

namespace dl {
namespace {

using namespace overlay;

SceneObject& arrow(SceneObject& parent, const char* name, Icon icon, Vec2 at) {
    SceneObject& o = image(name, parent, {{0.5f, 0.5f}, at, {200.f, 200.f}}, iconSprite(icon),
                           {1.f, 1.f, 1.f, 0.9f})
                         .object();
    o.setActive(false);
    return o;
}

}  // namespace

void buildTutorial(SceneObject& ui, IngameUiControlQLMTOne& hud) {
    SceneObject& parent = group("Tutorial", ui, {{0.5f, 0.5f}, {0.f, 0.f}, {720.f, 1280.f}});
    SceneObject& hints = group("Hints", parent, {{0.5f, 0.5f}, {0.f, 0.f}, {720.f, 1280.f}});
    parent.addComponent<ShowWhileTimeRuns>().target = &hints;
    // Not on the tutorial's own panel: hiding the panel at the end must not take the
    // behaviour's last steps with it.
    SceneObject& host = SceneObject::create("Tutorials");
    host.transform().setParent(&ui.transform(), false);
    auto& tutorial = host.addComponent<Tutorials>();
    tutorial.tutorialParent = &parent;
    tutorial.hud = hud.HUD;
    tutorial.swipeInfo = &label("Prompt", hints, {{0.5f, 0.5f}, {0.f, 280.f}, {680.f, 90.f}}, "",
                                56.f, colour::kGold);
    tutorial.swipeLeft_Obj = &arrow(hints, "SwipeLeft", Icon::ArrowLeft, {-180.f, 80.f});
    tutorial.swiperight_Obj = &arrow(hints, "SwipeRight", Icon::ArrowRight, {180.f, 80.f});
    tutorial.swipeUp_Obj = &arrow(hints, "SwipeUp", Icon::ArrowUp, {0.f, 160.f});
    // Above the top of a jump: the down arrow comes up as the runner leaves the ground.
    tutorial.swipeDown_Obj = &arrow(hints, "SwipeDown", Icon::ArrowDown, {0.f, 110.f});
}

}  // namespace dl
