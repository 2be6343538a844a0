/*
 * Builds the panel from two tables that pair a label with a member function of `testttttt`; a
 * single component of that type on the panel receives the clicks of both columns. `column` turns a
 * table into a heading and its buttons, and `buildAdTestPanel` adds backdrop, title and close
 * button, hides the result and wires the opener to it.
 */
#include "scenes/ads/AdTestPanel.h"

#include <string>

#include "ads/AdTestPanelOpener.h"
#include "ads/testttttt.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiElement.h"

namespace dl {
namespace {

constexpr Vec4 kBackdrop{0.05f, 0.06f, 0.1f, 0.96f};
constexpr Vec4 kPrimary{0.16f, 0.38f, 0.86f, 1.f};
constexpr Vec4 kSecondary{0.93f, 0.5f, 0.12f, 1.f};
constexpr Vec4 kClose{0.4f, 0.42f, 0.48f, 1.f};
constexpr Vec4 kWhite{1.f, 1.f, 1.f, 1.f};

using Handler = void (testttttt::*)();
struct Entry {
    const char* name;
    Handler handler;
};

constexpr Entry kPrimaryButtons[] = {
    {"Showbanner1", &testttttt::Showbanner1}, {"Hidebanner1", &testttttt::Hidebanner1},
    {"Showbanner2", &testttttt::Showbanner2}, {"Hidebanner2", &testttttt::Hidebanner2},
    {"ShowIntersFB", &testttttt::ShowIntersFB}, {"ShowRewardFB", &testttttt::ShowRewardFB},
};
constexpr Entry kSecondaryButtons[] = {
    {"Showbanner1Z", &testttttt::Showbanner1Z}, {"Hidebanner1Z", &testttttt::Hidebanner1Z},
    {"ShowVideoZ", &testttttt::ShowVideoZ},     {"ShowInters1Z", &testttttt::ShowInters1Z},
    {"ShowInters2Z", &testttttt::ShowInters2Z}, {"ShowRewardZ", &testttttt::ShowRewardZ},
};

Text& caption(SceneObject& parent, Vec2 position, Vec2 size, const std::string& text,
              float fontSize) {
    SceneObject& o = createUiObject("Caption", parent, {0.5f, 0.5f}, position, size);
    auto& t = o.addComponent<Text>();
    t.setText(text);
    t.setFontSize(fontSize);
    t.setColor(kWhite);
    t.setBold(true);
    return t;
}

// The name becomes both the object's name and its visible caption, so renaming a table entry
// changes both.
Button& button(SceneObject& parent, const std::string& name, Vec2 position, const Vec4& colour) {
    const Vec2 size{300.f, 76.f};
    SceneObject& o = createUiObject(name, parent, {0.5f, 0.5f}, position, size);
    Sprite rounded;
    rounded.name = "rounded";
    rounded.shape = SpriteShape::RoundedRectangle;
    rounded.cornerRadius = 0.3f;
    auto& picture = o.addComponent<Image>();
    picture.setSprite(rounded);
    picture.setColor(colour);
    caption(o, {0.f, 0.f}, size, name, 30.f);
    return o.addComponent<Button>();
}

// The array reference fixes the table length at six, so a table of another size does not compile.
// The buttons sit at y = 300, 200, 100, 0, -100 and -200; the last ends at -238, well above the
// close button's top edge at -382.
void column(SceneObject& panel, testttttt& handlers, const char* title, const Entry (&entries)[6],
            float x, const Vec4& colour) {
    caption(panel, {x, 380.f}, {320.f, 50.f}, title, 30.f);
    float y = 300.f;
    for (const Entry& e : entries) {
        button(panel, e.name, {x, y}, colour).bindClick(handlers, e.handler);
        y -= 100.f;
    }
}

}  // namespace

SceneObject& buildAdTestPanel(SceneObject& parent, SceneObject& opener) {
    SceneObject& panel = createUiObject("AdTestPanel", &parent);
    panel.getComponent<RectLayout>()->fillParent();
    panel.addComponent<Image>().setColor(kBackdrop);
    auto& handlers = panel.addComponent<testttttt>();
    caption(panel, {0.f, 500.f}, {640.f, 70.f}, "Ad test panel", 48.f);
    // With buttons 300 wide, centres at -165 and 165 give columns from -315 to -15 and from 15 to
    // 315: a gap of 30, inside the reference width of 720.
    column(panel, handlers, "Primary network", kPrimaryButtons, -165.f, kPrimary);
    column(panel, handlers, "Secondary network", kSecondaryButtons, 165.f, kSecondary);
    // The close handler captures a handle instead of the raw reference and tests it on each click,
    // so an empty handle makes the click do nothing.
    Ref<SceneObject> self(&panel);
    button(panel, "CloseAdPanel", {0.f, -420.f}, kClose).addClickHandler([self](const std::string&) {
        if (SceneObject* p = self.get()) p->setActive(false);
    });
    panel.setActive(false);

    auto* tapped = opener.getComponent<Button>();
    if (!tapped) tapped = &opener.addComponent<Button>();
    auto& open = opener.addComponent<AdTestPanelOpener>();
    open.panel = &panel;
    tapped->bindClick(open, &AdTestPanelOpener::tap);
    return panel;
}

}  // namespace dl
