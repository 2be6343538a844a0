// The credits, the exit confirmation and the coin counter.
#include "ads/BelowTopBanner.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "menus/CreditsMenu_qlmtone.h"
#include "menus/ExitParent_QLMTone.h"
#include "scenes/menu/MenuPanels.h"
#include "scenes/shared/OverlayKit.h"

namespace dl {

using namespace overlay;
using menukit::kCentre;

// Builds three pieces of the menu and leaves a pointer to each in MenuPanels. The credits and the
// exit question follow one order: make the panel, add the component that handles its clicks, build
// the contents bound to that component, then switch the panel off. The coin counter has no click
// handler and is left active. It also hands out its amount text, which starts at "0".
void buildCreditsPanel(SceneObject& ui, MenuPanels& panels) {
    SceneObject& panel = menukit::screen("CreditsMenu", ui);
    panels.credits = &panel;
    auto& credits = panel.addComponent<CreditsMenu_qlmtone>();
    SceneObject& box = menukit::card(panel, "Box", {640.f, 860.f}, 20.f);
    menukit::title(box, "CREDITS", 340.f);
    const struct {
        const char* heading;
        const char* line;
    } rows[] = {{"GAME DESIGN & CODE", "THE DASHLINE TEAM"},
                {"WORLDS & RUNNERS", "SHAPED IN CODE, NO IMAGE FILES"},
                {"MUSIC & SOUNDS", "SYNTHESISED AS YOU PLAY"},
                {"THANK YOU", "FOR RUNNING WITH US"}};
    float y = 220.f;
    for (const auto& r : rows) {
        label("Heading", box, {kCentre, {0.f, y}, {600.f, 44.f}}, r.heading, 30.f, colour::kGold);
        label("Line", box, {kCentre, {0.f, y - 46.f}, {600.f, 44.f}}, r.line, 28.f);
        y -= 130.f;
    }
    button("Back", box, {kCentre, {0.f, -330.f}, {360.f, 110.f}}, "BACK", colour::kGrey)
        .bindClick(credits, &CreditsMenu_qlmtone::OnButtonClick);
    panel.setActive(false);
}

void buildExitPanel(SceneObject& ui, MenuPanels& panels) {
    SceneObject& panel = cover("ExitPanel", ui, colour::kDim);
    panels.exit = &panel;
    auto& exit = panel.addComponent<ExitParent_QLMTone>();
    SceneObject& box = menukit::card(panel, "Box", {600.f, 460.f});
    label("Title", box, {kCentre, {0.f, 140.f}, {560.f, 80.f}}, "LEAVE THE GAME?", 50.f,
          colour::kGold);
    label("Text", box, {kCentre, {0.f, 60.f}, {560.f, 50.f}}, "YOUR PROGRESS IS SAVED",
          28.f);
    // Yes and No are bound to the same method, so their object names are what sets them apart; a
    // rename can change what a tap does.
    button("Yes", box, {kCentre, {-140.f, -100.f}, {250.f, 120.f}}, "YES", colour::kRed)
        .bindClick(exit, &ExitParent_QLMTone::OnButtonClick);
    button("No", box, {kCentre, {140.f, -100.f}, {250.f, 120.f}}, "NO", colour::kGreen)
        .bindClick(exit, &ExitParent_QLMTone::OnButtonClick);
    panel.setActive(false);
}

void buildCoinCounter(SceneObject& ui, MenuPanels& panels) {
    // Wide enough for seven digits: the P key alone adds 10000 a press.
    const Vec2 size{300.f, 84.f};
    // The centre is 170 in from the right edge and half the width is 150, which leaves a margin of
    // 20.
    SceneObject& counter = group("TotalCoins", ui, {{1.f, 1.f}, {-170.f, -80.f}, size});
    panels.coinCounter = &counter;
    counter.addComponent<BelowTopBanner>();  // the screens' top row stays in sight under a banner
    image("Back", counter, {kCentre, {0.f, 0.f}, size}, rounded(0.5f), {0.f, 0.f, 0.f, 0.55f});
    image("CoinIcon", counter, {{0.f, 0.5f}, {44.f, 0.f}, {64.f, 64.f}}, iconSprite(Icon::Coin),
          colour::kGold);
    panels.coinAmount = &label("Amount", counter,
                               {{0.f, 0.5f}, {84.f, 0.f}, {200.f, 70.f}, {0.f, 0.5f}}, "0", 40.f,
                               colour::kWhite, TextAlignment::MiddleLeft);
}

}  // namespace dl
