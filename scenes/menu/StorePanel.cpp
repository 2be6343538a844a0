// The upgrade store: a row for each power-up with its icon, its four level indicators and a
// buy button showing the next price (or "Full").
#include <array>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/PowerUpUpgrades.h"
#include "menus/StoreMenu_QLMTone.h"
#include "scenes/menu/MenuPanels.h"
#include "scenes/shared/OverlayKit.h"

namespace dl {
namespace {

using namespace overlay;
using menukit::kCentre;

// Lays out four upgrade rows and hands their changing parts to the store component, which also
// takes the clicks. buildStorePanel adds that component first, since the buttons bind to it, then
// builds the rows, each returning its indicators and two labels in a RowParts. Once all four
// exist, wireRows copies those parts into the store's own fields. One index ties this together:
// row i uses kPowerUpUpgrades[i], kRowLooks[i] and rows[i] in wireRows, so a new order has to be
// made in all three.
constexpr Vec2 kRowSize{610.f, 150.f};
constexpr float kRowGap = 162.f;
constexpr Vec4 kRowTint{0.08f, 0.11f, 0.2f, 0.9f};
constexpr Vec4 kEmptyPip{1.f, 1.f, 1.f, 0.16f};
constexpr Vec4 kBuyTint{0.95f, 0.55f, 0.1f, 1.f};

struct RowLook {
    const char* title;
    const char* detail;
    Icon icon;
    Vec4 tint;
};

// In the order of the store's power-ups.
constexpr std::array<RowLook, 4> kRowLooks{{
    {"COIN MAGNET", "PULLS COINS IN", Icon::Magnet, {0.9f, 0.25f, 0.25f, 1.f}},
    {"MULTIPLIER", "SCORES DOUBLE", Icon::Multiplier, {0.95f, 0.7f, 0.1f, 1.f}},
    {"JET PACK", "FLIES OVER IT ALL", Icon::Jetpack, {0.25f, 0.6f, 0.95f, 1.f}},
    {"POWER JUMP", "JUMPS SKY HIGH", Icon::Shoe, {0.3f, 0.8f, 0.4f, 1.f}},
}};

// What a row hands the store: its indicators and its two labels.
struct RowParts {
    // In level order: index 0 is the tinted bar for level 1.
    std::vector<ObjectRef> indicators;
    Text* cost = nullptr;
    Text* full = nullptr;
};

// Makes two bars in the same place for each level: a faint one that stays on and a tinted one that
// starts switched off. Only the tinted ones are returned, so switching on the first n shows level
// n.
std::vector<ObjectRef> levelPips(SceneObject& row, const Vec4& tint) {
    std::vector<ObjectRef> indicators;
    for (int i = 0; i < StoreMenu_QLMTone::kTopLevel; ++i) {
        // Bars 44 wide at a step of 52 leave gaps of 8. With four levels the centres are -66, -14,
        // 38 and 90, and the last bar ends at 112, just short of the buy button's left edge at
        // 117; a fifth would overlap it.
        const Place place{kCentre, {-66.f + 52.f * static_cast<float>(i), -34.f}, {44.f, 22.f}};
        image("Pip" + std::to_string(i + 1), row, place, rounded(0.5f), kEmptyPip);
        Image& filled = image("Level" + std::to_string(i + 1), row, place, rounded(0.5f), tint);
        filled.object().setActive(false);
        indicators.emplace_back(&filled.object());
    }
    return indicators;
}

// The buy button: a coin and the next price, with "Full" in the same place once it is full.
Button& buyButton(const PowerUpUpgrade& upgrade, SceneObject& row, RowParts& parts) {
    Button& buy = button(upgrade.button, row, {kCentre, {205.f, 0.f}, {176.f, 96.f}}, "", kBuyTint);
    Text& cost = label("Price", buy.object(), {kCentre, {18.f, 0.f}, {120.f, 60.f}}, "", 36.f);
    // Keeps the label from taking the tap meant for the button under it.
    cost.setRaycastTarget(false);
    // A child of the price label, so the coin moves and hides with it.
    image("CoinIcon", cost.object(), {{0.f, 0.5f}, {-18.f, 0.f}, {40.f, 40.f}},
          iconSprite(Icon::Coin), colour::kGold);
    Text& full = label("Full", buy.object(), {kCentre, {0.f, 0.f}, {170.f, 60.f}}, "", 40.f);
    full.setRaycastTarget(false);
    parts.cost = &cost;
    parts.full = &full;
    return buy;
}

RowParts buildRow(SceneObject& rows, std::size_t i, StoreMenu_QLMTone& store) {
    const PowerUpUpgrade& upgrade = kPowerUpUpgrades[i];
    const RowLook& look = kRowLooks[i];
    // Spreads the rows evenly about the group's centre: 243, 81, -81 and -243 for i from 0 to 3.
    // The 1.5 is half of the three gaps between four rows, so it has to change with their number.
    const float y = kRowGap * (1.5f - static_cast<float>(i));
    SceneObject& row =
        group(std::string(upgrade.name) + "Row", rows, {kCentre, {0.f, y}, kRowSize});
    image("Back", row, {kCentre, {0.f, 0.f}, kRowSize}, rounded(0.18f), kRowTint);
    image("IconBack", row, {{0.f, 0.5f}, {72.f, 0.f}, {104.f, 104.f}}, circle(), look.tint);
    image("Icon", row, {{0.f, 0.5f}, {72.f, 0.f}, {72.f, 72.f}}, iconSprite(look.icon),
          colour::kWhite);
    label("Title", row, {kCentre, {-36.f, 30.f}, {260.f, 44.f}}, look.title, 30.f, colour::kWhite,
          TextAlignment::MiddleLeft);
    label("Detail", row, {kCentre, {-36.f, -2.f}, {260.f, 30.f}}, look.detail, 20.f,
          {1.f, 1.f, 1.f, 0.7f}, TextAlignment::MiddleLeft);
    RowParts parts;
    parts.indicators = levelPips(row, look.tint);
    buyButton(upgrade, row, parts).bindClick(store, &StoreMenu_QLMTone::OnButtonClick);
    return parts;
}

void wireRow(const RowParts& parts, std::vector<ObjectRef>& indicators, Ref<Text>& cost,
             Ref<Text>& full) {
    indicators = parts.indicators;
    cost = parts.cost;
    full = parts.full;
}

// The store has separate fields for each power-up, so the row numbers are spelled out here.
// MultiplayerFull takes the label of the multiplier row.
void wireRows(StoreMenu_QLMTone& s, const std::array<RowParts, 4>& rows) {
    wireRow(rows[0], s.MagnetIndicators, s.magnetCostText, s.MagnetFull);
    wireRow(rows[1], s.multiplierIndicators, s.multiplierCostText, s.MultiplayerFull);
    wireRow(rows[2], s.flyIndicators, s.flyCostText, s.flyFullText);
    wireRow(rows[3], s.jumpIndicators, s.jumpCostText, s.jumpFullText);
}

}  // namespace

void buildStorePanel(SceneObject& ui, MenuPanels& panels) {
    SceneObject& panel = menukit::screen("StoreMenu", ui);
    panels.store = &panel;
    auto& store = panel.addComponent<StoreMenu_QLMTone>();
    SceneObject& box = menukit::card(panel, "Box", {660.f, 1000.f}, -20.f);
    menukit::title(box, "UPGRADES", 420.f);
    label("Text", box, {kCentre, {0.f, 345.f}, {600.f, 44.f}}, "POWER-UPS THAT LAST LONGER", 28.f);
    SceneObject& rows = group("Rows", box, {kCentre, {0.f, -20.f}, {kRowSize.x, 640.f}});
    std::array<RowParts, 4> parts;
    for (std::size_t i = 0; i < parts.size(); ++i) parts[i] = buildRow(rows, i, store);
    wireRows(store, parts);
    button("Back", box, {kCentre, {0.f, -410.f}, {360.f, 110.f}}, "BACK", colour::kGrey)
        .bindClick(store, &StoreMenu_QLMTone::OnButtonClick);
    panel.setActive(false);
}

}  // namespace dl
