// The character screen, the upgrade store and the popups over them. The character stage, the
// browsing and the purchase rows belong to the screens' own behaviours and come later; these
// panels carry the ways on and back.
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectLayout.h"
#include "menus/MainMenuScreens_QLMTone.h"
#include "menus/Playerselection_QLmtone.h"
#include "menus/StoreMenu_QLMTone.h"
#include "scenes/menu/MenuPanels.h"
#include "scenes/run/OverlayKit.h"

namespace dl {
namespace {

using namespace overlay;
using menukit::kCentre;

SceneObject& shortOfCoins(const std::string& name, SceneObject& ui, const std::string& detail,
                          MainMenuScreens_QLMTone& screens) {
    SceneObject& popup = cover(name, ui, colour::kDim);
    SceneObject& box = menukit::card(popup, "Box", {600.f, 440.f});
    label("Title", box, {kCentre, {0.f, 130.f}, {560.f, 80.f}}, "NOT ENOUGH COINS", 50.f,
          colour::kRed);
    label("Text", box, {kCentre, {0.f, 40.f}, {560.f, 60.f}}, detail, 30.f);
    // A tap does what the back key does here: back to the main menu.
    Button& okay =
        button("Okay", box, {kCentre, {0.f, -110.f}, {320.f, 110.f}}, "OKAY", colour::kBlue);
    okay.bindClick(screens, &MainMenuScreens_QLMTone::goBack);
    popup.setActive(false);
    return popup;
}

}  // namespace

void buildCharacterPanel(SceneObject& ui, MenuPanels& panels) {
    SceneObject& panel = group("PlayerSelection", ui, {});
    panel.getComponent<RectLayout>()->fillParent();
    panels.playerSelection = &panel;
    auto& choice = panel.addComponent<Playerselection_QLmtone>();
    // Below the coin counter: the screen's title, then the runner's name and toughness.
    SceneObject& top = group("Heading", panel, {{0.5f, 1.f}, {0.f, -290.f}, {660.f, 300.f}});
    menukit::title(top, "CHOOSE YOUR RUNNER", 100.f, 44.f);
    label("Name", top, {kCentre, {0.f, 20.f}, {660.f, 90.f}}, "NINJA", 80.f);
    label("Description", top, {kCentre, {0.f, -50.f}, {660.f, 50.f}}, "WITHSTAND 1 HIT", 34.f,
          colour::kGold);
    SceneObject& buttons = group("Buttons", panel, {{0.5f, 0.f}, {0.f, 300.f}, {600.f, 400.f}});
    const struct {
        const char* name;
        const char* caption;
        Vec2 at, size;
        Vec4 tint;
    } rows[] = {{"Select", "RUN!", {0.f, 100.f}, {600.f, 150.f}, colour::kGreen},
                {"Worlds", "WORLDS", {-154.f, -60.f}, {292.f, 110.f}, colour::kBlue},
                {"Back", "BACK", {154.f, -60.f}, {292.f, 110.f}, colour::kGrey}};
    for (const auto& r : rows)
        button(r.name, buttons, {kCentre, r.at, r.size}, r.caption, r.tint)
            .bindClick(choice, &Playerselection_QLmtone::OnButtonClick);
    panel.setActive(false);
}

void buildStorePanel(SceneObject& ui, MenuPanels& panels) {
    SceneObject& panel = menukit::screen("StoreMenu", ui);
    panels.store = &panel;
    auto& store = panel.addComponent<StoreMenu_QLMTone>();
    SceneObject& box = menukit::card(panel, "Box", {660.f, 900.f}, 20.f);
    menukit::title(box, "UPGRADES", 370.f);
    label("Text", box, {kCentre, {0.f, 280.f}, {600.f, 50.f}}, "POWER-UPS THAT LAST LONGER",
          30.f);
    group("Rows", box, {kCentre, {0.f, -20.f}, {600.f, 520.f}});  // the purchase rows go here
    button("Back", box, {kCentre, {0.f, -350.f}, {360.f, 110.f}}, "BACK", colour::kGrey)
        .bindClick(store, &StoreMenu_QLMTone::OnButtonClick);
    panel.setActive(false);
}

void buildPopups(SceneObject& ui, MenuPanels& panels, MainMenuScreens_QLMTone& screens) {
    // The buy confirmation: its question and answers come with the character purchase.
    SceneObject& buy = cover("ByPopup", ui, colour::kDim);
    menukit::card(buy, "Box", {600.f, 440.f});
    buy.setActive(false);
    panels.buyPopup = &buy;
    panels.storeShortOfCoins =
        &shortOfCoins("UnSufficentCoins", ui, "RUN MORE TO EARN THIS UPGRADE", screens);
    panels.playerShortOfCoins = &shortOfCoins("UnsufficentCoinsForPlayerselection", ui,
                                              "RUN MORE TO EARN THIS RUNNER", screens);
}

}  // namespace dl
