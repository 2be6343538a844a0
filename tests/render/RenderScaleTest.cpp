// The world drawn at a fraction of the window's resolution and stretched over it: the same
// picture, coarser, with the overlay still at full resolution.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiElement.h"
#include "platform/sdl/SdlApp.h"
#include "tests/support/PictureWindow.h"

using namespace dl;

namespace {

// Draws a red unlit box against a blue sky through the app's own device, so that a pixel's colour
// alone tells the box from what lies behind it. The engine borrows the app's render subsystem, so
// it is set up after the base fixture and taken down before it.
class RenderScaleTest : public test::PictureWindowTest {
  protected:
    static constexpr int kWidth = 180, kHeight = 320;

    RenderScaleTest() : PictureWindowTest(kWidth, kHeight) {}
    void SetUp() override {
        PictureWindowTest::SetUp();
        // Returning from the base SetUp() does not end this one, so a skipped or failed base must
        // be noticed here, before app is used.
        if (IsSkipped() || HasFatalFailure()) return;
        engine = std::make_unique<Engine>();
        engine->addSubsystem(app->render());
        SceneObject& cam = SceneObject::create("Camera");
        cam.transform().setPosition({0.f, 1.f, -5.f});
        camera = &cam.addComponent<Camera>();
        camera->clearColour = {0.f, 0.f, 1.f, 1.f};
        SceneObject::create("Sun").addComponent<Light>();
        auto material = Material::make({1.f, 0.f, 0.f, 1.f});
        material->unlit = true;
        SceneObject& box = SceneObject::create("Box");
        box.transform().setPosition({0.f, 1.f, 5.f});
        box.addComponent<MeshRenderer>(std::make_shared<Mesh>(Primitives::box()), material);
    }
    void TearDown() override {
        // TearDown() runs after a skipped SetUp() too, when there is no engine yet.
        if (engine) engine->removeSubsystem(app->render());
        engine.reset();
        PictureWindowTest::TearDown();
    }
    std::vector<std::uint8_t> picture() {
        engine->frame(Engine::kHeadlessFrame);
        int w = 0, h = 0;
        auto pixels = app->device().readPixels(w, h);
        EXPECT_EQ(w, kWidth);
        EXPECT_EQ(h, kHeight);
        return pixels;
    }
    // Picture pixels (row 0 at the top) that are mostly red.
    static int redPixels(const std::vector<std::uint8_t>& p) {
        int n = 0;
        // Four bytes a pixel. An edge blended half and half with the sky, about (128, 0, 128),
        // fails both limits and is not counted.
        for (std::size_t i = 0; i + 3 < p.size(); i += 4) n += p[i] > 200 && p[i + 2] < 60;
        return n;
    }

    std::unique_ptr<Engine> engine;
    Camera* camera = nullptr;
};

TEST_F(RenderScaleTest, TheWorldFillsTheSameScreenAtAQuarterOfThePixels) {
    const int full = redPixels(picture());
    // With no box in view, zero would match zero below and the comparison would prove nothing.
    ASSERT_GT(full, 100);
    app->device().setRenderScale(0.5f);
    EXPECT_EQ(app->device().renderScale(), 0.5f);
    const auto half = picture();
    // The same box, its edges softened by the stretch.
    EXPECT_NEAR(redPixels(half), full, full * 0.3) << "the box covers as much of the screen";
    // Byte offset of pixel (90, 160): (160 * 180 + 90) * 4 = 115560. The four bytes from there go
    // to redPixels() as a picture of one pixel, so its answer is 0 or 1.
    const std::size_t centre = (std::size_t(kHeight / 2) * kWidth + kWidth / 2) * 4;
    const int redAtCentre = redPixels({half.begin() + long(centre), half.begin() + long(centre) + 4});
    EXPECT_EQ(redAtCentre, 1);
    EXPECT_GT(half[2], 200) << "the sky reaches the corner";
    // Scales outside 0.25 to 1 are pulled to the nearer limit, not refused.
    app->device().setRenderScale(7.f);
    EXPECT_EQ(app->device().renderScale(), 1.f);
    app->device().setRenderScale(0.f);
    EXPECT_EQ(app->device().renderScale(), 0.25f);
}

// A one-pixel-wide bar of the overlay stays one pixel wide and sharp over a coarse world.
TEST_F(RenderScaleTest, TheOverlayKeepsTheFullResolution) {
    SceneObject& canvas = createCanvasObject("Canvas");
    SceneObject& bar = createUiObject("Bar", &canvas);
    auto* layout = bar.getComponent<RectLayout>();
    layout->setAnchors({0.5f, 0.f}, {0.5f, 1.f});
    // 720 / 180 = 4 canvas units to the pixel.
    const float unitsPerPixel = 720.f / float(kWidth);  // the canvas's reference width
    layout->setSize({unitsPerPixel, 0.f});
    bar.addComponent<Image>().setColor({0.f, 1.f, 0.f, 1.f});
    app->device().setRenderScale(0.25f);
    const auto p = picture();
    const std::size_t row = std::size_t(kHeight / 8) * kWidth * 4;
    int green = 0;
    for (int x = 0; x < kWidth; ++x) green += p[row + std::size_t(x) * 4 + 1] > 200;
    // The bar is centred on x = 90, the border between two pixels, so it may light either or both.
    // At the world's quarter scale it would spread over about four.
    EXPECT_GE(green, 1);
    EXPECT_LE(green, 2);
}

}  // namespace
