// Where the run overlay's pieces sit: nothing that can be up at the same time covers another,
// the runner, or the track ahead of it; a banner at the top of the screen pushes the top row
// down below it.
#include <algorithm>
#include <string>
#include <vector>

#include "RunSceneFixture.h"
#include "engine/ads/AdNetworks.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Key.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectLayout.h"
#include "run_ui/IngameUiControlQLMTOne.h"
#include "run_ui/Tutorials.h"

namespace {

using dl::Rect;

bool overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

std::string describe(const Rect& r) {
    std::string text = "(";
    text.append(std::to_string(int(r.min.x))).append(",").append(std::to_string(int(r.min.y)));
    text.append(")-(").append(std::to_string(int(r.max.x))).append(",");
    return text.append(std::to_string(int(r.max.y))).append(")");
}

Rect rectOf(const dl::SceneObject& o) {
    return o.getComponent<dl::RectLayout>()->screenRect();
}

class OverlayLayout : public RunSceneFixture {
  protected:
    Rect hudRect(const char* path) const {
        dl::Transform* t = hud().HUD->transform().find(path);
        EXPECT_NE(t, nullptr) << path;
        return t ? rectOf(t->object()) : Rect{};
    }
    // Every power-up indicator, banner and control of the running HUD at once.
    void showEverything() {
        for (const dl::ObjectRef& i : {hud().magnetIndicator, hud().multiplierIndicator,
                                       hud().playerInFlyIndicator, hud().playerInJumpIndicator})
            i->setActive(true);
        hud().ShowPowerIndicatorAnim();
        hud().ShowHighestIndicatorAnim();
        hud().moveIndicatorAnim->setTrigger("NewPosition");
        runSeconds(0.6);
    }
    static constexpr const char* kPieces[] = {
        "Top/CoinCounter",  "Top/DistanceCounter", "Top/Multiplier",
        "Top/Pause",        "Top/PowerUps/MagnetIndicator",
        "Top/PowerUps/MultiplierIndicator", "Top/PowerUps/FlyIndicator",
        "Top/PowerUps/JumpIndicator", "Top/PowerUpBanner", "Top/MissionBanner",
        "BestBanner",       "Jump",                "Throw"};

    // The runner's outline on the screen: its meshes' bounds seen through the run camera.
    Rect runnerOnScreen() const {
        const dl::Camera* camera = dl::Camera::main();
        const dl::Vec2 screen(dl::Input::screenWidth(), dl::Input::screenHeight());
        Rect r{{1e9f, 1e9f}, {-1e9f, -1e9f}};
        std::vector<const dl::Transform*> todo{&player().transform()};
        while (!todo.empty()) {
            const dl::Transform* t = todo.back();
            todo.pop_back();
            for (const dl::Transform* c : t->children()) todo.push_back(c);
            const auto* mesh = t->object().getComponent<dl::MeshRenderer>();
            if (!mesh || !mesh->isActiveAndEnabled()) continue;
            const dl::Bounds b = mesh->worldBounds();
            for (int corner = 0; corner < 8; ++corner) {
                const dl::Vec3 p = b.center + b.extents * dl::Vec3(corner & 1 ? 1 : -1,
                                                                   corner & 2 ? 1 : -1,
                                                                   corner & 4 ? 1 : -1);
                const dl::Vec3 s = camera->worldToScreenPoint(p, screen);
                r.min = glm::min(r.min, dl::Vec2(s));
                r.max = glm::max(r.max, dl::Vec2(s));
            }
        }
        return r;
    }
};

TEST_F(OverlayLayout, NothingOfTheRunningHudCoversAnotherPiece) {
    open("gamePlay");
    tapStart();
    showEverything();
    for (std::size_t i = 0; i < std::size(kPieces); ++i)
        for (std::size_t j = i + 1; j < std::size(kPieces); ++j) {
            const Rect a = hudRect(kPieces[i]), b = hudRect(kPieces[j]);
            EXPECT_FALSE(overlap(a, b)) << kPieces[i] << " " << describe(a) << " covers "
                                        << kPieces[j] << " " << describe(b);
        }
}

// The best distance shows below the runner's feet, off the track that the obstacles come down.
TEST_F(OverlayLayout, TheBestDistanceSitsBelowTheRunner) {
    open("gamePlay");
    tapStart();
    showEverything();
    const Rect best = hudRect("BestBanner"), runner = runnerOnScreen();
    EXPECT_LT(best.max.y, runner.min.y) << "best " << describe(best) << ", runner " << describe(runner);
}

// Each arrow of the tutorial is clear of the runner, standing or at the top of a jump (the
// down arrow shows while the runner is still in the air after the jump step).
TEST_F(OverlayLayout, TheTutorialsArrowsStayClearOfTheRunner) {
    open("gamePlay", 0);
    tapStart();
    runSeconds(0.5);
    Rect runner = runnerOnScreen();
    pressKey(static_cast<int>(dl::Key::Up));
    for (int f = 0; f < 90; ++f) {
        runFrames(1);
        const Rect now = runnerOnScreen();
        runner = {glm::min(runner.min, now.min), glm::max(runner.max, now.max)};
    }
    const Tutorials* tutorial = dl::SceneObject::find("Tutorials")->getComponent<Tutorials>();
    for (const dl::SceneObject* hint :
         {tutorial->swipeLeft_Obj.get(), tutorial->swiperight_Obj.get(), tutorial->swipeUp_Obj.get(),
          tutorial->swipeDown_Obj.get(), &tutorial->swipeInfo->object()}) {
        ASSERT_NE(hint, nullptr);
        EXPECT_FALSE(overlap(rectOf(*hint), runner)) << hint->name() << " " << describe(rectOf(*hint))
                                                     << " over the runner " << describe(runner);
    }
}

// With --android a banner is shown at the top of the run: the coin and distance counters and
// everything else hanging from the top edge move down below it.
TEST_F(OverlayLayout, ABannerAtTheTopPushesTheTopRowBelowIt) {
    actAsAndroid = true;
    open("gamePlay");
    runSeconds(3.0);  // the networks get their banner ready behind the start dialog
    tapStart();       // which shows it
    runFrames(2);
    const float cover = dl::AdNetworks::topBannerCover();
    ASSERT_GT(cover, 0.f) << "no banner at the top";
    const float below = static_cast<float>(dl::Input::screenHeight()) - cover;
    for (const char* piece : {"Top/CoinCounter", "Top/DistanceCounter", "Top/Pause"})
        EXPECT_LE(hudRect(piece).max.y, below) << piece << " under the banner";
}

}  // namespace
