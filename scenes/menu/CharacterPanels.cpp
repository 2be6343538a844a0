// The character screen over its stage, its buy confirmation, and the two not-enough-coins
// popups (the character screen's and the upgrade store's).
#include "ads/BelowTopBanner.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "menus/Playerselection_QLmtone.h"
#include "menus/PriceTagForSale.h"
#include "menus/StoreMenu_QLMTone.h"
#include "menus/UnsufficentCoinsForPlayerselectionQLMT.h"
#include "menus/buyPopUP_QLMTone.h"
#include "scenes/menu/MenuPanels.h"
#include "scenes/shared/OverlayKit.h"

namespace dl {
namespace {

using namespace overlay;
using menukit::kCentre;

constexpr Vec4 kBuyTint{0.95f, 0.55f, 0.1f, 1.f};
constexpr Vec4 kArrowTint{0.08f, 0.1f, 0.2f, 0.72f};
constexpr Vec4 kTag{0.f, 0.f, 0.f, 0.55f};

// A caption drawn over buttons: presses go through it to the button below.
Text& caption(const std::string& name, SceneObject& parent, const Place& place,
              const std::string& text, float size) {
    Text& t = label(name, parent, place, text, size);
    t.setRaycastTarget(false);
    return t;
}

// Under the coin counter: the screen's title, then the character's name and toughness.
void buildHeading(SceneObject& panel, Playerselection_QLmtone& choice) {
    SceneObject& top = group("Heading", panel, {{0.5f, 1.f}, {0.f, -245.f}, {680.f, 250.f}});
    top.addComponent<BelowTopBanner>();  // under the coin counter, wherever a banner puts it
    menukit::title(top, "CHOOSE YOUR RUNNER", 92.f, 40.f);
    choice.PlayerNameText = &label("Name", top, {kCentre, {0.f, 12.f}, {680.f, 96.f}}, "", 74.f);
    choice.playerDescriptionText =
        &label("Description", top, {kCentre, {0.f, -70.f}, {680.f, 50.f}}, "", 34.f, colour::kGold);
}

// Next and Previous beside the character, and its price on a tag at its feet.
void buildBrowsing(SceneObject& panel, Playerselection_QLmtone& choice) {
    const struct {
        const char* name;
        Icon icon;
        float anchorX, x;
    } arrows[] = {{"Previous", Icon::ArrowLeft, 0.f, 72.f}, {"Next", Icon::ArrowRight, 1.f, -72.f}};
    for (const auto& a : arrows)
        iconButton(a.name, panel, {{a.anchorX, 0.f}, {a.x, 680.f}, {108.f, 108.f}}, a.icon,
                   kArrowTint)
            .bindClick(choice, &Playerselection_QLmtone::OnButtonClick);
    // Wide enough for the longest price label on one line.
    const Vec2 size{440.f, 76.f};
    SceneObject& tag = group("PriceTag", panel, {{0.5f, 0.f}, {0.f, 418.f}, size});
    image("Back", tag, {kCentre, {0.f, 0.f}, size}, rounded(0.5f), kTag);
    image("CoinIcon", tag, {{0.f, 0.5f}, {44.f, 0.f}, {52.f, 52.f}}, iconSprite(Icon::Coin),
          colour::kGold);
    choice.PlayerPriceDisplayText =
        &label("Price", tag, {kCentre, {30.f, 0.f}, {370.f, 64.f}}, "", 38.f);
    panel.addComponent<PriceTagForSale>().tag = &tag;
}

// The run button and the buy button share a place; one caption shows over whichever is up.
void buildRunOrBuy(SceneObject& panel, Playerselection_QLmtone& choice) {
    SceneObject& spot = group("RunOrBuy", panel, {{0.5f, 0.f}, {0.f, 268.f}, {560.f, 140.f}});
    const Place place{kCentre, {0.f, 0.f}, {560.f, 140.f}};
    Button& run = button("Select", spot, place, "", colour::kGreen);
    Button& buy = button("Buy", spot, place, "", kBuyTint);
    image("Lock", buy.object(), {{0.f, 0.5f}, {70.f, 0.f}, {64.f, 64.f}}, iconSprite(Icon::Lock),
          colour::kWhite);
    buy.object().setActive(false);
    for (Button* b : {&run, &buy}) b->bindClick(choice, &Playerselection_QLmtone::OnButtonClick);
    choice.playButton = &run.object();
    choice.buyButton = &buy.object();
    // "Run", "BUY" and "buy" all read in the capitals of the screen's other buttons.
    choice.playOrBuy = &caption("Caption", spot, place, "", 62.f);
    choice.playOrBuy->setAllCaps(true);
}

// WORLDS shows only with the run button: it is another way into a run.
void buildWays(SceneObject& panel, Playerselection_QLmtone& choice) {
    SceneObject& row = group("Ways", panel, {{0.5f, 0.f}, {0.f, 118.f}, {560.f, 100.f}});
    const Vec2 size{276.f, 100.f};
    Button& worlds = button("Worlds", row, {kCentre, {-142.f, 0.f}, size}, "WORLDS", colour::kBlue);
    Button& back = button("Back", row, {kCentre, {142.f, 0.f}, size}, "BACK", colour::kGrey);
    for (Button* b : {&worlds, &back}) b->bindClick(choice, &Playerselection_QLmtone::OnButtonClick);
    choice.worldsButton = &worlds.object();
}

// OKAY goes back to the screen the popup came from, through that screen's handler.
template <class Screen>
SceneObject& shortOfCoins(const std::string& name, SceneObject& ui, const std::string& detail,
                          Screen& from) {
    SceneObject& popup = cover(name, ui, colour::kDim);
    SceneObject& box = menukit::card(popup, "Box", {600.f, 440.f});
    label("Title", box, {kCentre, {0.f, 130.f}, {560.f, 80.f}}, "NOT ENOUGH COINS", 42.f,
          colour::kRed);
    label("Text", box, {kCentre, {0.f, 40.f}, {560.f, 60.f}}, detail, 26.f);
    button("Okay", box, {kCentre, {0.f, -110.f}, {320.f, 110.f}}, "OKAY", colour::kBlue)
        .bindClick(from, &Screen::OnButtonClick);
    popup.setActive(false);
    return popup;
}

// The confirmation: what the runner costs, and YES or NO.
SceneObject& buyConfirmation(SceneObject& ui) {
    SceneObject& popup = cover("ByPopup", ui, colour::kDim);
    auto& confirm = popup.addComponent<buyPopUP_QLMTone>();
    confirm.buyPopUpMenuParent = &popup;
    SceneObject& box = menukit::card(popup, "Box", {600.f, 480.f});
    label("Title", box, {kCentre, {0.f, 150.f}, {560.f, 70.f}}, "UNLOCK THIS RUNNER?", 40.f,
          colour::kGold);
    SceneObject& cost = group("Cost", box, {kCentre, {0.f, 40.f}, {360.f, 90.f}});
    image("CoinIcon", cost, {{0.f, 0.5f}, {50.f, 0.f}, {70.f, 70.f}}, iconSprite(Icon::Coin),
          colour::kGold);
    confirm.priceText = &label("Price", cost, {kCentre, {30.f, 0.f}, {280.f, 90.f}}, "", 64.f);
    const struct {
        const char* name;
        const char* caption;
        float x;
        Vec4 tint;
    } answers[] = {{"YES", "YES", -140.f, colour::kGreen}, {"NO", "NO", 140.f, colour::kGrey}};
    for (const auto& a : answers)
        button(a.name, box, {kCentre, {a.x, -135.f}, {250.f, 120.f}}, a.caption, a.tint)
            .bindClick(confirm, &buyPopUP_QLMTone::OnButtonClick);
    popup.setActive(false);
    return popup;
}

}  // namespace

// Builds the whole screen hidden and records it in panels. The Playerselection_QLmtone component
// is added before the four build steps, because they store pointers to their texts and buttons in
// it and bind their clicks to it.
void buildCharacterPanel(SceneObject& ui, MenuPanels& panels) {
    SceneObject& panel = group("PlayerSelection", ui, {});
    // The empty place is no real layout: fillParent() on the next line stretches the panel over
    // its parent.
    panel.getComponent<RectLayout>()->fillParent();
    panels.playerSelection = &panel;
    auto& choice = panel.addComponent<Playerselection_QLmtone>();
    buildHeading(panel, choice);
    buildBrowsing(panel, choice);
    buildRunOrBuy(panel, choice);
    buildWays(panel, choice);
    panel.setActive(false);
}

void buildPopups(SceneObject& ui, MenuPanels& panels) {
    panels.buyPopup = &buyConfirmation(ui);
    panels.storeShortOfCoins = &shortOfCoins("UnSufficentCoins", ui, "RUN MORE TO EARN THIS UPGRADE",
                                             *panels.store->getComponent<StoreMenu_QLMTone>());
    panels.playerShortOfCoins =
        &shortOfCoins("UnsufficentCoinsForPlayerselection", ui, "RUN MORE TO EARN THIS RUNNER",
                      *panels.playerSelection->getComponent<Playerselection_QLmtone>());
    panels.playerShortOfCoins->addComponent<UnsufficentCoinsForPlayerselectionQLMT>();
}

}  // namespace dl
