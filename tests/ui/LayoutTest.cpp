/*
 * Checks where UI elements land on the screen, in pixels, as the canvas scale, anchors, pivots and
 * transform scale combine. The canvas starts at 720×1280 with scale 1, so the first rectangle in a
 * test can be worked out directly in canvas units. A resize is an input event and takes effect in
 * the frame that follows, which the helper runs. Later rectangles are the same layout multiplied
 * by the new scale.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "tests/ui/UiFixture.h"

using dl::Rect;
using dl::Vec2;

namespace {

class LayoutTest : public UiFixture {
  protected:
    void resize(int w, int h) {
        input.push(dl::InputEvent::screenSize(w, h));
        engine.frame(dl::Engine::kHeadlessFrame);
    }
};

// Counts notices, so that a missing one and a repeated one both show up.
struct LayoutWatcher : dl::Behaviour {
    int notices = 0;
    void onLayoutSizeChanged() override { ++notices; }
};

}  // namespace

TEST_F(LayoutTest, CanvasScaleBlendsWidthAndHeightRatios) {
    auto* c = canvas.getComponent<dl::Canvas>();
    struct Case {
        int w, h;
        float match, scale;
    };
    // The two ratios are width / 720 and height / 1280, and match is the weight of the second in a
    // geometric blend. 1440×640 gives 2 and 0.5, and the square root of their product is 1.
    const Case cases[] = {
        {1080, 1920, 0.5f, 1.5f},  // same aspect: every match gives the same scale
        {1440, 1280, 0.f, 2.f},    // follow the width
        {1440, 1280, 1.f, 1.f},    // follow the height
        {1440, 640, 0.5f, 1.f},    // geometric mean of 2 and 0.5
    };
    for (const Case& k : cases) {
        resize(k.w, k.h);
        // Set after the frame has run, so the scale must reflect a new match without waiting for
        // another frame.
        c->setMatchWidthOrHeight(k.match);
        EXPECT_NEAR(c->scaleFactor(), k.scale, 1e-5f) << k.w << "x" << k.h << " match " << k.match;
    }
}

TEST_F(LayoutTest, AnchorsPinElementsToTheirCornerAsTheScreenGrows) {
    // A 100×50 counter pinned 20 units inside the top right corner.
    dl::SceneObject& o = dl::createUiObject("Coins", &canvas);
    auto* layout = o.getComponent<dl::RectLayout>();
    layout->setAnchor(Vec2{1.f, 1.f});
    layout->setPivot(Vec2{1.f, 1.f});
    layout->setSize(Vec2{100.f, 50.f});
    layout->setAnchoredPosition(Vec2{-20.f, -20.f});
    // The pivot lies 20 in from (720, 1280), at (700, 1260), and the element extends left and down
    // from it.
    EXPECT_EQ(layout->screenRect(), (Rect{{600.f, 1210.f}, {700.f, 1260.f}}));
    resize(1080, 1920);
    // At scale 1.5 the inset becomes 30 pixels and the size 150×75.
    EXPECT_EQ(layout->screenRect(), (Rect{{900.f, 1815.f}, {1050.f, 1890.f}}));
}

TEST_F(LayoutTest, StretchedAnchorsFollowTheParent) {
    dl::SceneObject& bar = dl::createUiObject("Bar", &canvas);
    auto* layout = bar.getComponent<dl::RectLayout>();
    layout->setAnchors(Vec2{0.f, 0.f}, Vec2{1.f, 0.f});  // full width along the bottom
    layout->setPivot(Vec2{0.5f, 0.f});
    // Along a stretched axis the size is added to the anchor span: 720 - 40 = 680 wide. The
    // vertical anchors coincide, so 80 is the plain height.
    layout->setSize(Vec2{-40.f, 80.f});  // 20 in from each side
    EXPECT_EQ(layout->screenRect(), (Rect{{20.f, 0.f}, {700.f, 80.f}}));
    dl::SceneObject& fill = dl::createUiObject("Fill", &bar);
    fill.getComponent<dl::RectLayout>()->fillParent();
    EXPECT_EQ(fill.getComponent<dl::RectLayout>()->screenRect(), layout->screenRect());
}

TEST_F(LayoutTest, TransformScaleShrinksAnElementAndItsChildrenAboutThePivot) {
    dl::SceneObject& panel = element("GameEnd", nullptr, {360.f, 640.f}, {400.f, 400.f});
    dl::SceneObject& child = element("Score", &panel, {200.f, 300.f}, {100.f, 100.f});
    panel.transform().setLocalScale(dl::Vec3{0.5f, 0.5f, 1.f});
    EXPECT_EQ(panel.getComponent<dl::RectLayout>()->screenRect(),
              (Rect{{260.f, 540.f}, {460.f, 740.f}}));
    // The child's centre is (200, 300) from the panel's lower left corner. Halved, that is (100,
    // 150) from (260, 540), so the centre lands on (360, 690) with a size of 50.
    EXPECT_EQ(child.getComponent<dl::RectLayout>()->screenRect(),
              (Rect{{335.f, 665.f}, {385.f, 715.f}}));
    resize(1440, 2560);
    EXPECT_EQ(child.getComponent<dl::RectLayout>()->pixelsPerUnit(), (Vec2{1.f, 1.f}))
        << "canvas 2 × panel 0.5";
    panel.transform().setLocalScale(dl::Vec3{0.f});
    EXPECT_EQ(child.getComponent<dl::RectLayout>()->screenRect().size(), (Vec2{0.f, 0.f}));
}

TEST_F(LayoutTest, AScreenResizeSendsANoticeToElementsWhoseSizeChanged) {
    canvas.getComponent<dl::Canvas>()->setMatchWidthOrHeight(1.f);  // scale follows the height
    dl::SceneObject& fixed = element("Fixed", nullptr, {360.f, 640.f}, {100.f, 100.f});
    dl::SceneObject& wide = dl::createUiObject("Wide", &canvas);
    wide.getComponent<dl::RectLayout>()->setAnchors(Vec2{0.f, 0.5f}, Vec2{1.f, 0.5f});
    auto& fixedWatch = fixed.addComponent<LayoutWatcher>();
    auto& wideWatch = wide.addComponent<LayoutWatcher>();
    // The canvas is now 1440 units wide, which widens the stretched element but not the fixed one.
    resize(1440, 1280);  // wider only: the scale stays 1
    EXPECT_EQ(fixedWatch.notices, 0);
    EXPECT_EQ(wideWatch.notices, 1);
    engine.frame(dl::Engine::kHeadlessFrame);
    resize(1440, 1280);  // no change, no notice
    EXPECT_EQ(wideWatch.notices, 1);
    // The canvas still measures 1440×1280 units, but the scale doubles. Both elements get a
    // notice, so it is the size on screen that counts.
    resize(2880, 2560);
    EXPECT_EQ(fixedWatch.notices, 1);
    EXPECT_EQ(wideWatch.notices, 2);
}

TEST(ImageFill, FillAmountIsClampedToTheUnitRange) {
    dl::Engine engine;
    dl::Image& image = dl::SceneObject::create("Bar").addComponent<dl::Image>();
    // NaN needs its own case because it fails every comparison, so a plain clamp can let it
    // through.
    const std::pair<float, float> cases[] = {
        {0.25f, 0.25f}, {-0.002f, 0.f}, {1.5f, 1.f}, {1.f, 1.f}, {std::nanf(""), 0.f},
    };
    for (auto [set, stored] : cases) {
        image.setFillAmount(set);
        EXPECT_EQ(image.fillAmount(), stored) << set;
    }
    image.setFillAmount(1.f / 500.f);
    image.setFillAmount(image.fillAmount() - 1.f / 500.f);
    EXPECT_EQ(image.fillAmount(), 0.f) << "a drained bar reads exactly empty";
}

TEST_F(LayoutTest, PreserveAspectFitsTheSpriteInsideTheRect) {
    dl::Image& icon =
        element("Icon", nullptr, {360.f, 640.f}, {200.f, 100.f}).addComponent<dl::Image>();
    dl::Sprite square;
    square.name = "coin";
    square.pixelSize = Vec2{64.f, 64.f};
    icon.setSprite(square);
    EXPECT_EQ(icon.drawRect(), icon.screenRect());
    icon.setPreserveAspect(true);
    // The rect is 200×100, so the square sprite is limited by the height and drawn 100×100,
    // centred between x 260 and 460.
    EXPECT_EQ(icon.drawRect(), (Rect{{310.f, 590.f}, {410.f, 690.f}}));
}
