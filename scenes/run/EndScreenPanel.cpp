// The end-of-run screen: the counted score, coins and best distance, the new-best badge, the
// counting sound and the buttons.
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "run_ui/EndScreenLinks.h"
#include "run_ui/GameEnd.h"
#include "run_ui/IngameUiControlQLMTOne.h"
#include "scenes/run/RunOverlayParts.h"
#include "scenes/shared/OverlayKit.h"
#include "scenes/shared/RunSoundRig.h"

namespace dl {
namespace {

using namespace overlay;

// Builds the screen shown after a run and connects it to two components. GameEnd, on the screen
// itself, gets the three result texts, the new-best badge and the button group; hud gets the
// screen object and, through reportClicks, the name of each button tapped. buildEndScreen adds
// GameEnd before it calls buildButtons, which needs it, and switches the screen off last.
constexpr Vec2 kCentre{0.5f, 0.5f};

// Sets a title and its value back to back about the middle of the box: the title ends at -16 and
// the value starts at 16, so a longer number grows to the right and the space of 32 stays. Returns
// the value text, which keeps the plain name, while the title's object has "Title" added.
Text& result(SceneObject& box, const std::string& name, const std::string& title, float y,
             const Vec4& tint) {
    label(name + "Title", box, {kCentre, {-16.f, y}, {240.f, 64.f}, {1.f, 0.5f}}, title, 40.f,
          colour::kWhite, TextAlignment::MiddleRight);
    return label(name, box, {kCentre, {16.f, y}, {260.f, 72.f}, {0.f, 0.5f}}, "0", 56.f, tint,
                 TextAlignment::MiddleLeft);
}

void buildButtons(SceneObject& box, IngameUiControlQLMTOne& hud, GameEnd& end) {
    SceneObject& buttons = group("Buttons", box, {kCentre, {0.f, -200.f}, {560.f, 300.f}});
    end.buttonGroup = &buttons;
    reportClicks(button("Restart", buttons, {kCentre, {0.f, 80.f}, {400.f, 100.f}}, "RUN AGAIN",
                        colour::kGreen),
                 hud);
    reportClicks(
        button("Home", buttons, {kCentre, {0.f, -40.f}, {400.f, 90.f}}, "HOME", colour::kGrey), hud);
    // Rate, share and the publisher's other games, each named under its icon.
    const float small = 110.f, y = -150.f;
    // name is what hud receives on a tap and caption is what the player reads; the two need not
    // agree, as with FbLike and MORE.
    struct Link {
        const char* name;
        Icon icon;
        Vec4 tint;
        const char* caption;
    };
    const Link links[] = {{"LeaderBoard", Icon::Star, colour::kBlue, "RATE"},
                          {"FbShare", Icon::Share, colour::kBlue, "SHARE"},
                          {"FbLike", Icon::Heart, colour::kRed, "MORE"}};
    for (int i = 0; i < 3; ++i) {
        // Gives -150, 0 and 150, centring the three icons.
        const float x = 150.f * static_cast<float>(i - 1);
        reportClicks(iconButton(links[i].name, buttons, {kCentre, {x, y}, {small, small}},
                                links[i].icon, links[i].tint),
                     hud);
        label(std::string(links[i].name) + "Caption", buttons,
              {kCentre, {x, y - 78.f}, {150.f, 36.f}}, links[i].caption, 22.f);
    }
    auto& sharing = buttons.addComponent<EndScreenLinks>();
    // Lies below the group's own area but still inside the box: its centre is at -200 - 275 =
    // -475, so it ends at -495 against the box's edge at -500.
    Text& notice = label("ShareNotice", buttons, {kCentre, {0.f, y - 125.f}, {560.f, 40.f}}, "",
                         24.f, colour::kGold);
    notice.object().setActive(false);
    sharing.notice = &notice;
}

}  // namespace

void buildEndScreen(SceneObject& ui, IngameUiControlQLMTOne& hud, SoundController& sound) {
    SceneObject& screen = cover("GameEnd", ui, colour::kPanel);
    hud.GameEndMenuParent = &screen;
    SceneObject& box = group("Box", screen, {kCentre, {0.f, 0.f}, {600.f, 1000.f}});
    label("Title", box, {kCentre, {0.f, 400.f}, {560.f, 100.f}}, "RUN OVER", 80.f, colour::kGold);
    auto& end = screen.addComponent<GameEnd>();
    end.finalScore = &result(box, "Score", "SCORE", 260.f, colour::kWhite);
    end.finalCoins = &result(box, "Coins", "COINS", 160.f, colour::kGold);
    end.bestScore = &result(box, "Best", "BEST", 60.f, {0.8f, 0.6f, 1.f, 1.f});
    SceneObject& badge = group("NewBest", box, {kCentre, {0.f, 330.f}, {300.f, 60.f}});
    image("Back", badge, {kCentre, {0.f, 0.f}, {300.f, 60.f}}, rounded(0.5f), colour::kRed);
    label("Text", badge, {kCentre, {0.f, 0.f}, {280.f, 50.f}}, "NEW BEST!", 38.f);
    // Hidden separately from the screen, so that showing the screen does not bring up the badge
    // with it.
    badge.setActive(false);
    end.newBestScore_Image = &badge;
    buildButtons(box, hud, end);
    buildCountingSound(screen, sound);
    // The end screen settles the run when it is first shown.
    screen.setActive(false);
}

}  // namespace dl
