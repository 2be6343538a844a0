// The ad test panel: one button per test of either ad manager, named after its handler.
#include "scenes/menu/AdTestPanel.h"

#include <string>

#include "ads/AdTestPanelOpener.h"
#include "ads/testttttt.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "scenes/menu/MenuPanels.h"
#include "scenes/shared/OverlayKit.h"

namespace dl {
namespace {

using namespace overlay;
using menukit::kCentre;

// The networks' own test colours, as their test ads show them.
constexpr Vec4 kPrimary{0.16f, 0.38f, 0.86f, 1.f};
constexpr Vec4 kSecondary{0.93f, 0.5f, 0.12f, 1.f};

// One button of the panel: `name` serves as both object name and caption, `handler` is the member
// called on a click.
struct Test {
    const char* name;
    void (testttttt::*handler)();
};

// Buttons appear in this order from top to bottom. column() takes exactly six entries, so a longer
// or shorter list does not compile until its parameter changes too.
constexpr Test kPrimaryTests[] = {
    {"Showbanner1", &testttttt::Showbanner1}, {"Hidebanner1", &testttttt::Hidebanner1},
    {"Showbanner2", &testttttt::Showbanner2}, {"Hidebanner2", &testttttt::Hidebanner2},
    {"ShowIntersFB", &testttttt::ShowIntersFB}, {"ShowRewardFB", &testttttt::ShowRewardFB},
};
constexpr Test kSecondaryTests[] = {
    {"Showbanner1Z", &testttttt::Showbanner1Z}, {"Hidebanner1Z", &testttttt::Hidebanner1Z},
    {"ShowVideoZ", &testttttt::ShowVideoZ},     {"ShowInters1Z", &testttttt::ShowInters1Z},
    {"ShowInters2Z", &testttttt::ShowInters2Z}, {"ShowRewardZ", &testttttt::ShowRewardZ},
};

void column(SceneObject& card, testttttt& tests, const char* title, const Test (&entries)[6],
            float x, const Vec4& tint) {
    label("Network", card, {kCentre, {x, 330.f}, {300.f, 50.f}}, title, 30.f, colour::kGold);
    // Six rows, 100 apart, run from 240 down to -260. With buttons 84 high that leaves gaps of 16,
    // and the last one ends at -302, above the close button's top edge at -338.
    float y = 240.f;
    for (const Test& t : entries) {
        menukit::textButton(t.name, card, {x, y}, {290.f, 84.f}, t.name, tint, 30.f)
            .bindClick(tests, t.handler);
        y -= 100.f;
    }
}

}  // namespace

SceneObject& buildAdTestPanel(SceneObject& ui, SceneObject& opener) {
    SceneObject& panel = menukit::screen("AdTestPanel", ui);
    // Both columns bind their clicks to this one component, which lives on the panel itself.
    auto& tests = panel.addComponent<testttttt>();
    SceneObject& card = menukit::card(panel, "Box", {660.f, 900.f});
    menukit::title(card, "AD TESTS", 390.f, 56.f);
    // Columns centred at -160 and 160 with buttons 290 wide span -305 to 305, inside the card's
    // 660.
    column(card, tests, "PRIMARY", kPrimaryTests, -160.f, kPrimary);
    column(card, tests, "SECONDARY", kSecondaryTests, 160.f, kSecondary);
    // The close handler holds a reference it can test, so a click does nothing if the panel no
    // longer exists.
    Ref<SceneObject> self(&panel);
    menukit::textButton("CloseAdPanel", card, {0.f, -380.f}, {400.f, 84.f}, "CLOSE", colour::kGrey,
                        32.f)
        .addClickHandler([self](const std::string&) {
            if (SceneObject* p = self.get()) p->setActive(false);
        });
    panel.setActive(false);

    auto* taps = opener.getComponent<Button>();
    // An opener that already has a button keeps it, and the tap handler is bound to that one.
    if (!taps) taps = &opener.addComponent<Button>();
    // Sits on the opener and not on the panel, because the panel is inactive until the taps open
    // it.
    auto& open = opener.addComponent<AdTestPanelOpener>();
    open.panel = &panel;
    taps->bindClick(open, &AdTestPanelOpener::tap);
    return panel;
}

}  // namespace dl
