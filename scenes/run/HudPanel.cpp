// The running counters, power-up indicators with their timer bars, the three banners and the
// in-run controls (pause, jump, throw).
#include <string>

#include "ads/BelowTopBanner.h"
#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiElement.h"
#include "links/RunLinks.h"
#include "player/InputController.h"
#include "run_ui/IngameUiControlQLMTOne.h"
#include "run_ui/ProgressBarQLMTone.h"
#include "scenes/run/OverlayAnimations.h"
#include "scenes/run/RunOverlayParts.h"
#include "scenes/shared/OverlayKit.h"

namespace dl {
namespace {

using namespace overlay;

// Builds the overlay seen during a run and fills in the references that hud and bars use to change
// it. buildHudPanel makes a full-size panel and, inside it, a full-size Top group that carries
// BelowTopBanner; the builders add their parts to one or the other. What hangs from the top edge
// goes into Top and shifts with it, while the best-distance banner, jump and throw sit directly in
// the panel and stay put. Pause reports its click to hud by name, but jump and throw call
// InputController directly.
constexpr Vec2 kTopLeft{0.f, 1.f};
constexpr Vec2 kTopRight{1.f, 1.f};
constexpr Vec2 kTop{0.5f, 1.f};
constexpr Vec2 kBottom{0.5f, 0.f};
constexpr Vec2 kBottomLeft{0.f, 0.f};
// The power-up column's right edge, from the left of the screen.
constexpr float kColumnLeft = 24.f, kColumnWidth = 230.f, kColumnRight = kColumnLeft + kColumnWidth;
constexpr Vec2 kBottomRight{1.f, 0.f};

// Here, as in buildIndicators, hudPanel receives the Top group rather than the whole panel, so the
// counters move with it.
void buildCounters(SceneObject& hudPanel, IngameUiControlQLMTOne& hud) {
    SceneObject& coins =
        group("CoinCounter", hudPanel, {kTopLeft, {24.f, -24.f}, {250.f, 76.f}, kTopLeft});
    image("Back", coins, {{0.f, 0.5f}, {0.f, 0.f}, {250.f, 76.f}, {0.f, 0.5f}}, rounded(0.5f),
          colour::kDim);
    image("CoinIcon", coins, {{0.f, 0.5f}, {38.f, 0.f}, {64.f, 64.f}}, iconSprite(Icon::Coin),
          colour::kGold);
    hud.coinsCountText =
        &label("CoinCount", coins, {{0.f, 0.5f}, {84.f, 0.f}, {160.f, 64.f}, {0.f, 0.5f}}, "000",
               46.f, colour::kWhite, TextAlignment::MiddleLeft);
    SceneObject& distance =
        group("DistanceCounter", hudPanel, {kTopRight, {-24.f, -24.f}, {300.f, 76.f}, kTopRight});
    image("Back", distance, {{0.5f, 0.5f}, {0.f, 0.f}, {300.f, 76.f}}, rounded(0.5f), colour::kDim);
    hud.distanceCountText =
        &label("Distance", distance, {{0.5f, 0.5f}, {0.f, 0.f}, {280.f, 64.f}}, "000000", 50.f);
    // Hangs from the corner, not from the distance counter, so its offset has to clear it: the
    // counter ends 24 + 76 = 100 below the top and this starts at 110.
    hud.multiplierCountText =
        &label("Multiplier", hudPanel, {kTopRight, {-30.f, -110.f}, {160.f, 56.f}, kTopRight},
               "x 1", 42.f, colour::kGold, TextAlignment::MiddleRight);
}

// Builds one power-up row and returns it for hud, while the timer bar goes out through bar, a
// reference to a field of ProgressBarQLMTone. y is the row's top edge, measured from the top of
// the column.
SceneObject& indicator(SceneObject& column, const std::string& name, Icon icon, float y,
                       const Vec4& tint, Ref<Image>& bar) {
    SceneObject& row = group(name, column, {{0.f, 1.f}, {0.f, y}, {230.f, 64.f}, {0.f, 1.f}});
    image("Back", row, {{0.f, 0.5f}, {0.f, 0.f}, {230.f, 64.f}, {0.f, 0.5f}}, rounded(0.5f),
          colour::kDim);
    image("Icon", row, {{0.f, 0.5f}, {34.f, 0.f}, {52.f, 52.f}}, iconSprite(icon), tint);
    bar = &fillBar("Bar", row, {{0.f, 0.5f}, {70.f, 0.f}, {146.f, 18.f}, {0.f, 0.5f}}, tint);
    row.setActive(false);  // the runner shows it when the power-up starts
    return row;
}

// Each power-up has a fixed slot, 72 apart for rows 64 high, so a row shown alone keeps its place.
// The last one ends at 216 + 64 = 280, inside the column's 300.
void buildIndicators(SceneObject& hudPanel, IngameUiControlQLMTOne& hud, ProgressBarQLMTone& bars) {
    SceneObject& column =
        group("PowerUps", hudPanel, {kTopLeft, {kColumnLeft, -120.f}, {kColumnWidth, 300.f}, kTopLeft});
    hud.magnetIndicator = &indicator(column, "MagnetIndicator", Icon::Magnet, 0.f,
                                     {0.95f, 0.3f, 0.3f, 1.f}, bars.magnetProgressBar);
    hud.multiplierIndicator = &indicator(column, "MultiplierIndicator", Icon::Multiplier, -72.f,
                                         colour::kGold, bars.multiplierProgressBar);
    hud.playerInFlyIndicator = &indicator(column, "FlyIndicator", Icon::Jetpack, -144.f,
                                          {0.4f, 0.8f, 1.f, 1.f}, bars.flyModeProgressBar);
    hud.playerInJumpIndicator = &indicator(column, "JumpIndicator", Icon::Shoe, -216.f,
                                           {0.4f, 1.f, 0.5f, 1.f}, bars.jumpModeProgressbar);
}

// Returns the animator for hud to keep. The pop banners rest at scale 0 and the slide banner off
// to the side, so none of them needs switching off after it is built.
Animator& banner(SceneObject& banner, std::shared_ptr<const AnimatorController> controller) {
    auto& animator = banner.addComponent<Animator>(std::move(controller));
    return animator;
}

// The power-up's name pops up beside the power-up column, clear of its timer bars; the best
// distance at the bottom, between the two buttons, away from the track ahead; the mission
// banner slides in under the column.
void buildBanners(SceneObject& top, SceneObject& hudPanel, IngameUiControlQLMTOne& hud) {
    // The centre is at 254 + 178 = 432, so with a width of 332 the banner starts at 266, 12 to the
    // right of the column.
    SceneObject& power =
        group("PowerUpBanner", top, {kTopLeft, {kColumnRight + 178.f, -225.f}, {332.f, 80.f}});
    image("Back", power, {{0.5f, 0.5f}, {0.f, 0.f}, {332.f, 80.f}}, rounded(0.5f),
          {0.1f, 0.45f, 0.85f, 0.9f});
    hud.powerUpIndicatorText =
        &label("Name", power, {{0.5f, 0.5f}, {0.f, 0.f}, {316.f, 64.f}}, "", 32.f);
    hud.powerIndicatorAnim = &banner(power, makePopBanner("ShowPowerUp", "HidePowerUps"));

    // 111 is also the centre height of the jump and throw buttons, 36 of margin plus half of 150,
    // so the banner lines up with them.
    SceneObject& best = group("BestBanner", hudPanel, {kBottom, {0.f, 111.f}, {320.f, 84.f}});
    image("Back", best, {{0.5f, 0.5f}, {0.f, 0.f}, {320.f, 84.f}}, rounded(0.5f),
          {0.55f, 0.2f, 0.75f, 0.9f});
    label("Title", best, {{0.5f, 0.5f}, {-78.f, 0.f}, {140.f, 60.f}}, "BEST", 34.f, colour::kGold);
    hud.highestScoreText =
        &label("Value", best, {{0.5f, 0.5f}, {70.f, 0.f}, {160.f, 60.f}}, "0", 38.f);
    hud.highestScoreAnim = &banner(best, makePopBanner("ShowHighestScore", "HideHighestScore"));

    // Slides in from beyond the right edge of the screen.
    constexpr float kShownX = 0.f, kHiddenX = 720.f, kY = -460.f;
    // Starts in the hidden position: centred 720 to the right and 620 wide, its left edge is 410
    // from the middle, out of sight while half the canvas is no wider than that. Its top edge, 460
    // - 45 = 415 down, clears the last power-up row, which ends at 400.
    SceneObject& mission = group("MissionBanner", top, {kTop, {kHiddenX, kY}, {620.f, 90.f}});
    image("Back", mission, {{0.5f, 0.5f}, {0.f, 0.f}, {620.f, 90.f}}, rounded(0.5f),
          {0.15f, 0.6f, 0.3f, 0.92f});
    hud.missionCompletedText =
        &label("Text", mission, {{0.5f, 0.5f}, {0.f, 0.f}, {600.f, 70.f}}, "", 34.f);
    // kY goes to the animator as well as to the place above; the two have to agree, or the banner
    // would change height once the animator poses it.
    hud.moveIndicatorAnim =
        &banner(mission, makeSlideBanner("NewPosition", "Previous", kHiddenX, kShownX, kY));
}

void buildControls(SceneObject& top, SceneObject& hudPanel, IngameUiControlQLMTOne& hud) {
    Button& pause =
        iconButton("Pause", top, {kTopRight, {-24.f, -180.f}, {88.f, 88.f}, kTopRight},
                   Icon::Pause, colour::kGrey);
    reportClicks(pause, hud);
    // The jump button acts like the space bar: held through a landing it jumps on landing,
    // released early it cancels the request.
    Button& jump =
        iconButton("Jump", hudPanel, {kBottomRight, {-36.f, 36.f}, {150.f, 150.f}, kBottomRight},
                   Icon::ArrowUp, {0.2f, 0.5f, 0.9f, 0.75f});
    // The controller is looked up on each press instead of being captured, so the button can be
    // built before one exists, and a press that finds none does nothing.
    jump.addPressHandler([](const std::string& name) {
        if (InputController* input = runlinks::find<InputController>())
            input->Down_Button_Action_Perfrom(name);
    });
    jump.addReleaseHandler([](const std::string& name) {
        if (InputController* input = runlinks::find<InputController>())
            input->UP_Button_Action_Perfrom(name);
    });
    Button& shuriken =
        iconButton("Throw", hudPanel, {kBottomLeft, {36.f, 36.f}, {150.f, 150.f}, kBottomLeft},
                   Icon::Star, {0.85f, 0.35f, 0.2f, 0.75f});
    shuriken.addPressHandler([](const std::string&) {
        if (InputController* input = runlinks::find<InputController>()) input->ThrowShuriken();
    });
}

}  // namespace

void buildHudPanel(SceneObject& ui, IngameUiControlQLMTOne& hud, ProgressBarQLMTone& bars) {
    SceneObject& panel = createUiObject("HUD", &ui);
    panel.getComponent<RectLayout>()->fillParent();
    hud.HUD = &panel;
    // What hangs from the top edge moves down, as one, below a banner shown there.
    SceneObject& top = createUiObject("Top", &panel);
    top.getComponent<RectLayout>()->fillParent();
    top.addComponent<BelowTopBanner>();
    buildCounters(top, hud);
    buildIndicators(top, hud, bars);
    buildBanners(top, panel, hud);
    buildControls(top, panel, hud);
    // Shown when the run starts (by the tutorial or the countdown).
    panel.setActive(false);
}

// Also used for the end screen's buttons. The handler keeps a Ref by value, not the hud reference,
// so a click that comes after the overlay is gone finds null and is dropped.
void reportClicks(Button& button, IngameUiControlQLMTOne& hud) {
    Ref<IngameUiControlQLMTOne> overlay(&hud);
    button.addClickHandler([overlay](const std::string& name) {
        if (IngameUiControlQLMTOne* h = overlay.get()) h->OnButtonClick(name);
    });
}

}  // namespace dl
