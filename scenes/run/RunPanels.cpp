// The modal panels of the run: the start dialog, the pause menu, the continue offer with its
// timer, the not-enough-coins panel and the loading panel of a restart.
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "persistence/PrefsKeys.h"
#include "run_ui/IngameUiControlQLMTOne.h"
#include "run_ui/OfferBackdropTap.h"
#include "run_ui/StartDialogCloser.h"
#include "scenes/run/MissionTasks.h"
#include "scenes/run/OverlayAnimations.h"
#include "scenes/run/RunOverlayParts.h"
#include "scenes/shared/LoadingScreen.h"
#include "scenes/shared/OverlayKit.h"

namespace dl {
namespace {

using namespace overlay;

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr float kAboveTheCrash = 150.f;

SceneObject& card(SceneObject& parent, const std::string& name, Vec2 size, float y = 0.f) {
    SceneObject& box = group(name, parent, {kCentre, {0.f, y}, size});
    image("Back", box, {kCentre, {0.f, 0.f}, size}, rounded(0.12f), colour::kCard);
    return box;
}

Button& menuButton(SceneObject& parent, const std::string& name, const std::string& caption,
                   float y, const Vec4& tint, IngameUiControlQLMTOne& hud) {
    Button& b = button(name, parent, {kCentre, {0.f, y}, {380.f, 96.f}}, caption, tint);
    reportClicks(b, hud);
    return b;
}

void declineOffer(const Ref<IngameUiControlQLMTOne>& overlay) {
    if (IngameUiControlQLMTOne* h = overlay.get(); h && h->InGameAnimator)
        h->InGameAnimator->setTrigger(RunOverlayAnimator::kDecline);
}

}  // namespace

void buildStartDialog(SceneObject& ui, IngameUiControlQLMTOne& hud) {
    // The whole dialog is the start control: the run waits at time scale 0 until a tap.
    SceneObject& dialog = cover("MissionDialog", ui, colour::kDim);
    hud.missionDia = &dialog;
    SceneObject& box = card(dialog, "Box", {600.f, 520.f}, 60.f);
    label("Title", box, {kCentre, {0.f, 190.f}, {560.f, 80.f}}, "READY?", 64.f, colour::kGold);
    const int best = roundToInt(Prefs::getFloat(PrefsKeys::kBestDistance, 0.f));
    label("Best", box, {kCentre, {0.f, 90.f}, {560.f, 60.f}}, "BEST " + std::to_string(best), 40.f);
    // The open mission tasks, or how to play while the missions have not been set up yet.
    std::vector<std::string> lines = openMissionTasks(3);
    if (lines.empty()) lines = {"SWIPE LEFT OR RIGHT TO DODGE", "UP TO JUMP, DOWN TO ROLL"};
    for (std::size_t i = 0; i < lines.size(); ++i)
        label("Task" + std::to_string(i + 1), box,
              {kCentre, {0.f, 10.f - 45.f * static_cast<float>(i)}, {560.f, 50.f}}, lines[i], 28.f);
    label("Tap", box, {kCentre, {0.f, -170.f}, {560.f, 80.f}}, "TAP TO RUN", 56.f, colour::kGreen);
    auto& start = dialog.addComponent<Button>();
    Ref<IngameUiControlQLMTOne> overlay(&hud);
    start.addClickHandler([overlay](const std::string&) {
        if (IngameUiControlQLMTOne* h = overlay.get()) h->set_timeS1();
    });
    dialog.addComponent<StartDialogCloser>();
}

void buildPauseMenu(SceneObject& ui, IngameUiControlQLMTOne& hud) {
    SceneObject& menu = cover("ResumeMenu", ui, colour::kDim);
    hud.ResumeMenuParent = &menu;
    SceneObject& box = card(menu, "Box", {520.f, 560.f});
    label("Title", box, {kCentre, {0.f, 200.f}, {480.f, 80.f}}, "PAUSED", 64.f, colour::kGold);
    menuButton(box, "Resume", "RESUME", 70.f, colour::kGreen, hud);
    menuButton(box, "Restart", "RESTART", -50.f, colour::kBlue, hud);
    menuButton(box, "Home", "HOME", -170.f, colour::kGrey, hud);
    menu.setActive(false);
}

void buildContinueOffer(SceneObject& ui, IngameUiControlQLMTOne& hud) {
    SceneObject& screen = cover("ContinueScreen", ui, colour::kDim);
    hud.continueScreen = &screen;
    // Above the middle: the crashed runner lies in the lower part of the screen, in view.
    SceneObject& box = card(screen, "Box", {560.f, 720.f}, kAboveTheCrash);
    label("Title", box, {kCentre, {0.f, 290.f}, {520.f, 80.f}}, "CONTINUE?", 60.f, colour::kGold);
    // Declining, as if the offer had run out: NO THANKS at once; a tap beside the card once the
    // offer has been up for a moment. The card itself swallows taps that miss its buttons.
    Ref<IngameUiControlQLMTOne> overlay(&hud);
    auto& backdrop = screen.addComponent<Button>();
    screen.addComponent<OfferBackdropTap>().attach(backdrop, [overlay] { declineOffer(overlay); });
    box.addComponent<Button>().setInteractable(false);
    image("CoinIcon", box, {kCentre, {-90.f, 180.f}, {72.f, 72.f}}, iconSprite(Icon::Coin),
          colour::kGold);
    hud.cointinueCost = &label("Cost", box, {kCentre, {-40.f, 180.f}, {220.f, 80.f}, {0.f, 0.5f}},
                               "500", 60.f, colour::kWhite, TextAlignment::MiddleLeft);
    Button& yes =
        button("YesBtn", box, {kCentre, {0.f, 60.f}, {380.f, 100.f}}, "CONTINUE", colour::kGreen);
    reportClicks(yes, hud);
    // The timer's fill is scaled from 1 to 0 across by the overlay's animator; its pivot on
    // the left keeps it draining towards the left edge.
    SceneObject& timer = group("Timer", box, {kCentre, {0.f, -50.f}, {440.f, 28.f}});
    image("Back", timer, {kCentre, {0.f, 0.f}, {440.f, 28.f}}, rounded(0.5f),
          {0.f, 0.f, 0.f, 0.5f});
    image("Fill", timer, {{0.f, 0.5f}, {0.f, 0.f}, {440.f, 28.f}, {0.f, 0.5f}}, rounded(0.5f),
          colour::kGold);
    label("HaveTitle", box, {kCentre, {60.f, -130.f}, {240.f, 50.f}, {1.f, 0.5f}}, "YOU HAVE", 32.f,
          colour::kWhite, TextAlignment::MiddleRight);
    hud.totalCoinsAtContinueScreen =
        &label("Have", box, {kCentre, {76.f, -130.f}, {200.f, 50.f}, {0.f, 0.5f}}, "0", 36.f,
               colour::kGold, TextAlignment::MiddleLeft);
    button("NoThanks", box, {kCentre, {0.f, -260.f}, {320.f, 88.f}}, "NO THANKS", colour::kGrey)
        .addClickHandler([overlay](const std::string&) { declineOffer(overlay); });
    screen.setActive(false);

    SceneObject& poor = cover("UnsufficientCoins", ui, colour::kDim);
    hud.unSufficentCoins = &poor;
    SceneObject& note = card(poor, "Box", {560.f, 400.f}, kAboveTheCrash);
    label("Title", note, {kCentre, {0.f, 110.f}, {520.f, 80.f}}, "NOT ENOUGH COINS", 40.f,
          colour::kRed);
    label("Text", note, {kCentre, {0.f, 20.f}, {520.f, 60.f}}, "COLLECT MORE ON YOUR NEXT RUN",
          24.f);
    Button& okay =
        button("Okay", note, {kCentre, {0.f, -110.f}, {300.f, 96.f}}, "OKAY", colour::kBlue);
    reportClicks(okay, hud);
    poor.setActive(false);
}

void buildLoadingPanel(SceneObject& ui, IngameUiControlQLMTOne& hud) {
    hud.loadingParent = &buildLoadingScreen(ui);  // shown by Restart; showing it starts the reload
}

}  // namespace dl
