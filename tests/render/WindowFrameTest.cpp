/*
 * Draws small scenes through the GL device into a hidden window and reads the pixels back, to
 * check colours, places, draw counts, screenshots and the overlay. A fixture test places its
 * objects, calls drawOneFrame(), then asks the camera where a point of the world falls and looks
 * at the colour there. That order matters, because the picture and its size are filled in only by
 * drawOneFrame(). The later tests of overlay geometry, draw order and fonts need no window: they
 * inspect the triangles, batches or runs directly.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#define STB_IMAGE_IMPLEMENTATION
#if __has_include(<stb/stb_image.h>)
#include <stb/stb_image.h>
#else
#include <stb_image.h>
#endif

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "scenes/effects/ParticlePresets.h"
#include "engine/render/Primitives.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/ViewVolume.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiElement.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/UiGeometry.h"
#include "platform/sdl/internal/GlDrawList.h"
#include "tests/support/PictureWindow.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowTest.h"

#include <epoxy/gl.h>

DL_IGNORE_GL_DRIVER_LEAKS()

using namespace dl;

namespace {

// One pixel's channels, 0 to 255, without its alpha.
struct Rgb {
    int r, g, b;
};

// Keeps a camera at height 1 looking along z at a blue sky, so that red or green in the picture
// can only come from what a test adds. The engine borrows the render subsystem from app and must
// let go of it before app is destroyed.
class WindowFrameTest : public test::PictureWindowTest {
  protected:
    static constexpr int kWidth = 180, kHeight = 320;

    WindowFrameTest() : PictureWindowTest(kWidth, kHeight) {}
    SdlAppOptions windowOptions(int w, int h) const override {
        SdlAppOptions o = test::hiddenWindow(w, h);
        // Asked through a virtual method, so that a derived fixture changes the kind of context
        // and nothing else.
        o.gles = gles();
        return o;
    }
    void SetUp() override {
        PictureWindowTest::SetUp();
        // The base may have skipped or failed, and returning from it does not stop this method.
        if (IsSkipped() || HasFatalFailure()) return;
        engine = std::make_unique<Engine>();
        engine->addSubsystem(app->render());
        SceneObject& cam = SceneObject::create("Camera");
        cam.setTag("MainCamera");
        cam.transform().setPosition({0.f, 1.f, -5.f});
        camera = &cam.addComponent<Camera>();
        camera->clearColour = {0.f, 0.f, 1.f, 1.f};
        SceneObject::create("Sun").addComponent<Light>();
    }
    virtual bool gles() const { return false; }

    void TearDown() override {
        // There is no engine when SetUp() stopped early or when a test has already dropped it; app
        // may be null then as well, so it must not be touched.
        if (engine) engine->removeSubsystem(app->render());
        engine.reset();
        PictureWindowTest::TearDown();
    }

    // Adds a box at a place in the world. The colour counts only when no material is given: the
    // material then made is unlit, so the light cannot shift the colour that the tests compare.
    // All boxes share one mesh, which lets equal ones be drawn together.
    MeshRenderer& box(const Vec3& at, const Vec4& colour, MaterialPtr material = nullptr) {
        if (!material) {
            material = Material::make(colour);
            material->unlit = true;
        }
        SceneObject& o = SceneObject::create("Box");
        o.transform().setPosition(at);
        return o.addComponent<MeshRenderer>(mesh, material);
    }

    // Advances the engine by one frame and keeps the resulting picture; at() and whereCameraPuts()
    // use the size that it stores.
    void drawOneFrame() {
        engine->frame(Engine::kHeadlessFrame);
        pixels = app->device().readPixels(width, height);
    }
    // Pixel in picture coordinates (row 0 at the top).
    Rgb at(int x, int y) const {
        // Rows are packed without padding, four bytes a pixel: (2, 2) in a picture 180 wide starts
        // at byte (2 * 180 + 2) * 4 = 1448. Nothing checks the range, so x and y must lie inside
        // the picture.
        const std::uint8_t* p = &pixels[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
        return {p[0], p[1], p[2]};
    }
    // The point of the world the camera should show there, in pixels from the top left.
    Vec2 whereCameraPuts(const Vec3& world) const {
        // The camera measures y upwards from the bottom while the picture's rows run down from the
        // top, hence the flip.
        Vec3 s = camera->worldToScreenPoint(world, Vec2(float(width), float(height)));
        return {s.x, float(height) - s.y};
    }

    // Shared by the desktop and ES tests, so both are held to the same picture. A failed ASSERT
    // leaves only this helper, not the test that called it, so a caller should not rely on what
    // follows it.
    void expectKnownObjectsInPlace() {
        box({0.f, 1.f, 5.f}, {1.f, 0.f, 0.f, 1.f});
        box({2.5f, 1.f, 8.f}, {0.f, 1.f, 0.f, 1.f});
        drawOneFrame();
        ASSERT_EQ(width, kWidth);
        ASSERT_EQ(height, kHeight);

        // Neither blank nor one colour all over.
        bool varied = false;
        // Compares the colour of each pixel with the first one's, leaving out alpha, and stops at
        // the first difference.
        for (std::size_t i = 4; i < pixels.size() && !varied; i += 4)
            varied = std::memcmp(&pixels[i], &pixels[0], 3) != 0;
        EXPECT_TRUE(varied);

        // The red box stands straight ahead of the camera, so it falls in the middle of the
        // picture; the green one is further off and to the right.
        Vec2 red = whereCameraPuts({0.f, 1.f, 5.f});
        Vec2 green = whereCameraPuts({2.5f, 1.f, 8.f});
        EXPECT_GT(green.x, red.x);  // right in the world is right in the picture
        Rgb r = at(int(red.x), int(red.y));
        Rgb g = at(int(green.x), int(green.y));
        EXPECT_GT(r.r, 200);
        EXPECT_LT(r.g + r.b, 40);
        EXPECT_GT(g.g, 200);
        EXPECT_LT(g.r + g.b, 40);
        Rgb corner = at(2, 2);
        EXPECT_GT(corner.b, 200);  // the clear colour
        EXPECT_LT(corner.r + corner.g, 40);
    }

    std::unique_ptr<Engine> engine;
    Camera* camera = nullptr;
    MeshPtr mesh = std::make_shared<Mesh>(Primitives::box());
    std::vector<std::uint8_t> pixels;  // as drawOneFrame() read them, `width` by `height`
};

TEST_F(WindowFrameTest, KnownObjectsShowTheirColoursWhereTheCameraPutsThem) {
    expectKnownObjectsInPlace();
}

// The phone's dialect: the same shaders behind the ES version line, the same picture.
class GlEsFrameTest : public WindowFrameTest {
  protected:
    bool gles() const override { return true; }
};

TEST_F(WindowFrameTest, MultisamplingIsAskedForAndAnImpossibleAskFallsBack) {
    // Zero stands for no multisampling, so a count of one would be a wrong report.
    EXPECT_TRUE(app->window().multisamples() == 0 || app->window().multisamples() >= 2);
    SdlAppOptions o = test::hiddenWindow(kWidth, kHeight);
    o.multisamples = 64;  // more than any device gives: fewer, or none, without an error
    SdlApp greedy(o);
    ASSERT_TRUE(greedy.open());
    EXPECT_LT(greedy.window().multisamples(), 64);
    o.multisamples = 0;
    SdlApp plain(o);
    ASSERT_TRUE(plain.open());
    EXPECT_EQ(plain.window().multisamples(), 0);
}

// The device picks the tier unless one is named; each option named overrides the tier's.
TEST_F(WindowFrameTest, TheQualityTierIsTheDevicesUnlessNamedAndOptionsOverrideIt) {
    const std::string device = app->renderer();
    ASSERT_FALSE(device.empty());
    const QualitySettings& chosen = app->quality();
    EXPECT_EQ(chosen.tier, quality::tierFor(device)) << device;
    // Which tier is chosen depends on the machine running the test, so these checks apply only
    // where it is the low one.
    if (chosen.tier == QualityTier::Low) {
        EXPECT_EQ(app->window().multisamples(), 0) << device;
        EXPECT_EQ(chosen.filtering, TextureFiltering::Bilinear);
    }
    SdlAppOptions o = test::hiddenWindow(kWidth, kHeight);
    o.quality = QualityTier::High;
    o.renderScale = 0.5f;  // a scaled world: the tier's samples are dropped
    SdlApp scaled(o);
    ASSERT_TRUE(scaled.open());
    EXPECT_EQ(scaled.quality().tier, QualityTier::High);
    EXPECT_EQ(scaled.window().multisamples(), 0);
    EXPECT_EQ(scaled.device().renderScale(), 0.5f);
    // The options are reused. The scale has to be unset again, because a scaled world drops the
    // tier's samples and would blur what the next app is meant to show.
    o.renderScale.reset();
    o.quality = QualityTier::Low;
    o.multisamples = 2;
    SdlApp asked(o);
    ASSERT_TRUE(asked.open());
    EXPECT_EQ(asked.quality().filtering, TextureFiltering::Bilinear);
    // The device may still refuse two samples. The quality settings must then report what the
    // window really got, not what was asked for.
    EXPECT_TRUE(asked.window().multisamples() == 0 || asked.window().multisamples() >= 2);
    EXPECT_EQ(asked.quality().multisamples, asked.window().multisamples());
}

TEST_F(WindowFrameTest, AShapeDrawnOnTopShowsThroughWhatStandsInFront) {
    box({0.f, 1.f, 5.f}, {1.f, 0.f, 0.f, 1.f});
    auto sign = Material::make({0.f, 1.f, 0.f, 1.f});
    sign->unlit = true;
    sign->blend = BlendMode::Transparent;
    sign->onTop = true;
    // Both boxes lie on the camera's line of sight, four units apart, so an ordinary depth test
    // would leave only red at this spot. The empty colour is ignored because a material is given.
    box({0.f, 1.f, 9.f}, {}, sign);  // behind the red box
    drawOneFrame();
    Vec2 middle = whereCameraPuts({0.f, 1.f, 9.f});
    Rgb c = at(int(middle.x), int(middle.y));
    EXPECT_GT(c.g, 200);
    EXPECT_LT(c.r, 40);
}

TEST_F(GlEsFrameTest, SamePictureFromAnEs3Context) {
    expectKnownObjectsInPlace();
}

TEST_F(WindowFrameTest, BendMovesFarObjectsAndZeroStraightensThem) {
    // Placed 45 units ahead of the camera, far enough for the bend to carry the box clear of its
    // straight position.
    box({0.f, 1.f, 40.f}, {1.f, 0.f, 0.f, 1.f});
    drawOneFrame();
    Vec2 centre = whereCameraPuts({0.f, 1.f, 40.f});
    EXPECT_GT(at(int(centre.x), int(centre.y)).r, 200);
    ShaderGlobals::setGlobalVector("_Offset", {18.f, -12.f, 0.f, 0.f});
    drawOneFrame();
    // Bent right and down: the straight spot shows the sky, a spot right of and below it
    // shows the box.
    EXPECT_LT(at(int(centre.x), int(centre.y)).r, 50);
    bool redRightBelow = false;
    // Starts one column to the right of the old centre and ends at the first red pixel, so a box
    // bent to the left or upwards would not be found.
    for (int y = int(centre.y); y < height && !redRightBelow; ++y)
        for (int x = int(centre.x) + 1; x < width && !redRightBelow; ++x)
            redRightBelow = at(x, y).r > 200 && at(x, y).b < 50;
    EXPECT_TRUE(redRightBelow);
    // The same box with the offset back at zero must return to its place, which shows that the
    // bend is applied afresh in each frame.
    ShaderGlobals::setGlobalVector("_Offset", Vec4(0.f));
    drawOneFrame();
    EXPECT_GT(at(int(centre.x), int(centre.y)).r, 200);
}

TEST_F(WindowFrameTest, RepeatedPropsShareDrawCalls) {
    // One material for all the boxes, on top of the shared mesh, is what allows a single instanced
    // draw.
    MaterialPtr shared = Material::make({0.8f, 0.6f, 0.2f, 1.f});
    // A hundred rows of three, from z = -30 to 118.5. The camera stands at z = -5, so the first 17
    // rows, up to z = -6, have their centres behind it and give the culled count something to
    // show.
    for (int i = 0; i < 300; ++i)
        box({float(i % 3) * 2.f - 2.f, 0.f, float(i / 3) * 1.5f - 30.f}, {}, shared);
    ParticleEffect& sparks =
        SceneObject::create("Sparks").addComponent<ParticleEffect>(ParticlePresets::coinSparkle());
    sparks.transform().setPosition({0.f, 1.f, 3.f});
    drawOneFrame();
    RenderStats s = app->device().lastFrameStats();
    EXPECT_GT(s.renderersDrawn, 0);
    EXPECT_GT(s.renderersCulled, 0);  // those behind the camera
    EXPECT_LE(s.drawCalls, 3);        // one instanced draw of the boxes, one of the sparks
    EXPECT_GT(s.particles, 0);
}

TEST_F(WindowFrameTest, BrokenMeshOrTextureIsLeftOutNotRead) {
    auto broken = std::make_shared<Mesh>(Primitives::box());
    // Three more indices make one extra triangle, whose first corner points far beyond the box's
    // vertices. Handing it to the driver would read outside the vertex buffer.
    broken->indices.push_back(9999);
    broken->indices.push_back(0);
    broken->indices.push_back(1);
    SceneObject& o = SceneObject::create("Broken");
    o.transform().setPosition({0.f, 1.f, 5.f});
    o.addComponent<MeshRenderer>(broken, Material::make({1.f, 0.f, 0.f, 1.f}));
    auto cut = std::make_shared<Texture>(64, 64);
    // Even at one byte a pixel, 64 by 64 would take 4096 bytes; an upload trusting the stated size
    // would run past these 16.
    cut->pixels().resize(16);
    box({2.f, 1.f, 8.f}, Vec4(1.f), Material::make(Vec4(1.f), cut));
    drawOneFrame();
    // The second frame meets the same broken data again, after the first has already turned it
    // down.
    drawOneFrame();
    EXPECT_TRUE(Log::contains("is not drawn"));
    Vec2 where = whereCameraPuts({0.f, 1.f, 5.f});
    EXPECT_LT(at(int(where.x), int(where.y)).r, 50);  // the sky, not the broken box
}

TEST_F(WindowFrameTest, RendererRebuildsAfterALostContext) {
    box({0.f, 1.f, 5.f}, {1.f, 0.f, 0.f, 1.f});
    drawOneFrame();
    // The device stops being ready at once and is built up again by the next frame, from the
    // meshes and materials still held in memory. The scene itself is not touched.
    app->device().contextLost();
    EXPECT_FALSE(app->device().ready());
    drawOneFrame();
    EXPECT_TRUE(app->device().ready());
    Vec2 red = whereCameraPuts({0.f, 1.f, 5.f});
    EXPECT_GT(at(int(red.x), int(red.y)).r, 200);
}

TEST_F(WindowFrameTest, ScreenshotIsThePictureOnScreen) {
    box({0.f, 1.f, 5.f}, {1.f, 0.f, 0.f, 1.f});
    test::TempFolder folder;
    const std::string path = folder.file("ScreenShot-180X320-0.png");
    app->render().requestScreenshot(path);
    drawOneFrame();
    int w = 0, h = 0, channels = 0;
    // Asking for four channels fixes the layout at four bytes a pixel whatever the file holds;
    // channels receives the file's own count.
    unsigned char* png = stbi_load(path.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(w, kWidth);
    EXPECT_EQ(h, kHeight);
    Vec2 red = whereCameraPuts({0.f, 1.f, 5.f});
    // The loaded rows run from the top, as in whereCameraPuts(), so the same point can be used
    // without a flip.
    const unsigned char* p =
        png + (std::size_t(int(red.y)) * std::size_t(w) + std::size_t(int(red.x))) * 4;
    EXPECT_GT(p[0], 200);
    EXPECT_EQ(p[3], 255);
    // The pixels belong to the caller and must go back through stb's own function.
    stbi_image_free(png);
}

TEST_F(WindowFrameTest, PlatformScreenshotIsTheFrameBeingDrawnAndQuitEndsTheLoop) {
    SdlPlatform platform(app->window(), app->render());
    test::TempFolder folder;
    const std::string path = folder.file("shot.png");
    // True means that the request was accepted, not that a file exists yet.
    EXPECT_TRUE(platform.captureScreenshot(path));
    EXPECT_FALSE(std::filesystem::exists(path));  // saved once this frame has been drawn
    drawOneFrame();
    EXPECT_TRUE(std::filesystem::exists(path));
    // The platform was never handed the engine, yet the request must reach it. It only sets a flag
    // that the loop looks at.
    platform.quit();
    EXPECT_TRUE(engine->quitRequested());
}

TEST_F(WindowFrameTest, DriverCapturesAtTheSimulatedTimeAndEnds) {
    box({0.f, 1.f, 5.f}, {1.f, 0.f, 0.f, 1.f});
    engine->removeSubsystem(app->render());  // run() adds it itself
    test::TempFolder folder;
    const std::string path = folder.file("at.png");
    SdlAppOptions o;
    o.width = 180;
    o.height = 320;
    o.screenshotPath = path;
    // Simulated seconds, not real ones: at 60 frames a second this is about 30 frames in. The
    // check on the clock below allows one frame either way.
    o.screenshotAt = 0.5;
    o.hidden = true;
    app.reset();  // one window at a time
    SdlApp driver(o);
    ASSERT_TRUE(driver.open());
    EXPECT_EQ(driver.run(*engine), 0);
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_NEAR(engine->clock().unscaledTime, 0.5, 1.0 / 60.0);
    // Dropped here while driver, whose render subsystem run() added, is still alive. TearDown()
    // then finds no engine and leaves the already empty app alone.
    engine.reset();
}

TEST_F(WindowFrameTest, OverlayDrawsPanelsFillsLabelsAndPressedButtons) {
    SceneObject& canvas = createCanvasObject("Canvas");
    auto element = [&](const char* name, Vec2 min, Vec2 max) -> SceneObject& {
        SceneObject& o = createUiObject(name, &canvas);
        auto* layout = o.getComponent<RectLayout>();
        layout->setAnchors(min, max);
        // The anchors are fractions of the canvas, with y upwards. A size of zero adds nothing to
        // them, so the element covers exactly the anchored part.
        layout->setSize({0.f, 0.f});
        return o;
    };
    Image& panel = element("Panel", {0.f, 0.f}, {0.5f, 0.25f}).addComponent<Image>();
    panel.setColor({0.f, 1.f, 0.f, 1.f});
    Image& bar = element("Bar", {0.5f, 0.75f}, {1.f, 1.f}).addComponent<Image>();
    bar.setColor({1.f, 0.f, 0.f, 1.f});
    bar.setType(ImageType::Filled);
    // The bar reaches from 0.5 to 1 across the screen, so half of it ends at 0.75: the sample at
    // 0.6 is filled and the one at 0.9 is not.
    bar.setFillAmount(0.5f);
    SceneObject& label = element("Label", {0.f, 0.4f}, {1.f, 0.6f});
    Text& text = label.addComponent<Text>();
    text.setText("8888");
    text.setFontSize(120.f);
    text.setBold(true);
    text.setColor({1.f, 1.f, 1.f, 1.f});
    SceneObject& home = element("Home", {0.5f, 0.f}, {1.f, 0.25f});
    home.addComponent<Image>();
    Button& button = home.addComponent<Button>();
    button.press();
    drawOneFrame();

    // Picture coordinates (row 0 at the top) of a point given in fractions of the screen.
    auto sample = [&](float fx, float fy) {
        // Turns y over, since the fractions run upwards and the rows downwards: (0.25, 0.12)
        // becomes pixel (45, 281). Fractions must stay below 1 across and above 0 upwards to land
        // inside the picture.
        return at(int(fx * float(width)), int((1.f - fy) * float(height)));
    };
    Rgb p = sample(0.25f, 0.12f);
    EXPECT_GT(p.g, 200);
    EXPECT_LT(p.r + p.b, 40);
    Rgb filled = sample(0.6f, 0.9f), empty = sample(0.9f, 0.9f);
    EXPECT_GT(filled.r, 200);
    EXPECT_LT(filled.g + filled.b, 40);
    EXPECT_LT(empty.r, 40);  // the clear colour shows through the empty half
    Rgb pressed = sample(0.75f, 0.12f);
    // The image was given no colour and shows white once released, so the grey seen here is the
    // pressed tint alone.
    EXPECT_NEAR(pressed.r, 199, 6);
    EXPECT_NEAR(pressed.b, 199, 6);
    int white = 0;
    for (int y = int(0.4f * float(height)); y < int(0.6f * float(height)); ++y)
        for (int x = 0; x < width; ++x) white += at(x, y).r > 200 && at(x, y).g > 200;
    EXPECT_GT(white, 100);  // the label's strokes (or its boxes without a font)
    button.release(false);
    drawOneFrame();
    EXPECT_GT(sample(0.75f, 0.12f).r, 245);
}

TEST(UiGeometryTest, RadialFillCoversItsShareOfTheRect) {
    const Rect rect{{10.f, 20.f}, {110.f, 220.f}};  // not square: the sweep meets the corners
    for (bool clockwise : {true, false})
        for (float turns : {0.f, 0.125f, 0.25f, 0.5f, 0.8f, 1.f}) {
            UiGeometry g;
            g.radial(rect, {0.f, 0.f, 1.f, 1.f}, Vec4(1.f), nullptr, turns, clockwise);
            float area = 0.f;
            Vec2 centroid(0.f);
            const auto& v = g.vertices();
            const auto& i = g.indices();
            for (std::size_t k = 0; k + 2 < i.size(); k += 3) {
                Vec2 a = v[i[k]].position, b = v[i[k + 1]].position, c = v[i[k + 2]].position;
                // Half the cross product of two sides is the triangle's area; abs() makes the
                // order of its corners irrelevant.
                float t = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
                area += t;
                // Each triangle's centre is weighted by its area, so that dividing by the total
                // later gives the centre of the whole shape.
                centroid += (a + b + c) / 3.f * t;
                const Rect slack{rect.min - Vec2(1e-3f), rect.max + Vec2(1e-3f)};
                for (Vec2 p : {a, b, c}) EXPECT_TRUE(slack.contains(p)) << turns;
            }
            // Equal angles do not cover equal areas of a rectangle, but a quarter turn from
            // the top does cover a quarter of it, by symmetry.
            if (turns == 0.25f || turns == 0.5f || turns == 1.f || turns == 0.f) {
                EXPECT_NEAR(area, rect.width() * rect.height() * turns, 1.f) << turns;
            }
            // Zero turns have no area to divide by, and past a half the fill spreads to both
            // sides. A clockwise quarter here covers 5000 units centred on x = 85, against 60 for
            // the rectangle: 25 to the right.
            if (turns > 0.f && turns <= 0.5f) {
                // The first half sweeps the right side when clockwise, the left otherwise.
                float side = centroid.x / area - rect.center().x;
                EXPECT_EQ(side > 0.f, clockwise) << turns;
            }
        }
}

// Opaque surfaces go near to far, so that the nearest hide the rest before they are shaded;
// a material's queue still comes first.
TEST(DrawListTest, OpaqueBatchesGoNearToFarWithinTheirQueue) {
    Engine engine;
    SceneObject& eye = SceneObject::create("Camera");
    const Camera& camera = eye.addComponent<Camera>();
    // Every box gets a mesh and a material of its own, so that none can share a batch and four
    // batches come out.
    auto boxAt = [](float z, int queue = 0) {
        auto m = Material::make(Vec4(1.f));
        m->queueOffset = queue;
        SceneObject& o = SceneObject::create("Box");
        o.transform().setPosition({0.f, 0.f, z});
        return &o.addComponent<MeshRenderer>(std::make_shared<Mesh>(Primitives::box()), m);
    };
    std::vector<MeshRenderer*> boxes = {boxAt(20.f), boxAt(5.f), boxAt(10.f), boxAt(2.f, 1)};
    GlDrawList list;
    list.build(boxes, ViewVolume(camera, 0.5f));
    ASSERT_EQ(list.opaque().size(), 4u);
    std::vector<float> order;
    // Rounded so that the distances can be compared exactly with whole numbers.
    for (const GlBatch& b : list.opaque()) order.push_back(std::round(b.nearest));
    // The box at 2 is the nearest of all and still comes last, because its queue offset of 1
    // outranks distance.
    EXPECT_EQ(order, (std::vector<float>{5.f, 10.f, 20.f, 2.f}));
}

TEST(UiGeometryTest, RunsBreakOnlyWhereTheTextureOrTheBlendChanges) {
    auto a = std::make_shared<Texture>(2, 2), b = std::make_shared<Texture>(2, 2);
    UiGeometry g;
    const Rect r{{0.f, 0.f}, {10.f, 10.f}};
    g.quad(r, {0, 0, 1, 1}, Vec4(1.f), a);
    g.quad(r, {0, 0, 1, 1}, Vec4(1.f), a);
    g.quad(r, {0, 0, 1, 1}, Vec4(1.f), b);
    g.quad(r, {0, 0, 1, 1}, Vec4(0.f), a);  // invisible: left out
    g.quad(r, {0, 0, 1, 1}, Vec4(1.f), nullptr);
    g.quad(r, {0, 0, 1, 1}, Vec4(1.f, 1.f, 1.f, 0.5f), nullptr);
    const std::vector<UiGeometry::Run> runs = g.runs();
    // Six quads give four runs: the first two merge into 12 indices, the invisible one adds
    // nothing, and the last two share having no texture but differ in blending. Had the invisible
    // quad been kept, its return to the first texture would have made a fifth run.
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].indexCount, 12u);
    EXPECT_TRUE(runs[0].blended) << "a texture's edges may be soft";
    EXPECT_EQ(runs[1].texture, b);
    EXPECT_FALSE(runs[2].texture);
    EXPECT_FALSE(runs[2].blended) << "a plain opaque colour needs no blend";
    EXPECT_TRUE(runs[3].blended) << "a see-through colour does";
}

// Only the corners and the thin rims along the sides read the disc; the rest is plain, first.
TEST(UiGeometryTest, ARoundedRectIsPlainButForItsCornersAndRims) {
    auto disc = std::make_shared<Texture>(2, 2);
    UiGeometry g;
    const Rect panel{{0.f, 0.f}, {100.f, 40.f}};
    g.roundedRect(panel, 10.f, Vec4(1.f), disc);
    ASSERT_EQ(g.runs().size(), 2u);
    const UiGeometry::Run plain = g.runs()[0], soft = g.runs()[1];
    EXPECT_FALSE(plain.texture);
    EXPECT_FALSE(plain.blended);
    EXPECT_EQ(soft.texture, disc);
    EXPECT_EQ(soft.indexCount, 8u * 6u) << "four corners and four rims";
    // Adds up the triangles of one run only, walking its own stretch of the shared index list.
    auto area = [&](const UiGeometry::Run& run) {
        float sum = 0.f;
        for (std::uint32_t i = run.firstIndex; i < run.firstIndex + run.indexCount; i += 3) {
            const Vec2 p = g.vertices()[g.indices()[i]].position;
            const Vec2 q = g.vertices()[g.indices()[i + 1]].position;
            const Vec2 s = g.vertices()[g.indices()[i + 2]].position;
            sum += std::abs((q.x - p.x) * (s.y - p.y) - (s.x - p.x) * (q.y - p.y)) * 0.5f;
        }
        return sum;
    };
    // The total must be 100 * 40 = 4000. A gap would make it smaller, and pieces laid over each
    // other would make it larger.
    EXPECT_NEAR(area(plain) + area(soft), panel.width() * panel.height(), 0.5f) << "no gaps";
    // The four corners of 10 by 10 take 400 of the 4000, so well over four fifths is left for the
    // part that needs no blending.
    EXPECT_GT(area(plain), 0.8f * panel.width() * panel.height());
}

TEST(FontLibraryTest, MissingFontDrawsBoxesAndSaysSoOnce) {
    Log::setEcho(false);
    // The log is shared between tests, so earlier lines have to go before the message can be
    // counted.
    Log::clear();
    FontLibrary fonts({"/nonexistent/fonts/"});
    UiGeometry g;
    const Rect rect{{0.f, 0.f}, {400.f, 100.f}};
    fonts.draw(g, "AB C", rect, 30.f, false, TextAlignment::MiddleCenter, Vec4(1.f));
    // Draws again, and in bold this time, so that a message repeated for each call or each style
    // would be counted twice.
    fonts.draw(g, "D", rect, 30.f, true, TextAlignment::MiddleCenter, Vec4(1.f));
    EXPECT_FALSE(fonts.hasFont());
    // Three boxes for the first text and one for the second, each of two triangles.
    EXPECT_EQ(g.indices().size(), 4u * 6u);  // one box per character, none for the space
    int said = 0;
    for (const std::string& line : Log::lines())
        said += line.find("No UI font") != std::string::npos;
    EXPECT_EQ(said, 1);
}

TEST(FontLibraryTest, LabelsWrapAtSpacesAndBreakAtNewlines) {
    FontLibrary fonts;
    // Counts the different heights, rounded to whole units, at which vertices lie. Each line adds
    // both tops and bottoms, so the result is not a number of lines and means something only when
    // compared with that of a single line.
    auto lineCount = [&](const char* text, float width) {
        UiGeometry g;
        fonts.draw(g, text, Rect{{0.f, 0.f}, {width, 400.f}}, 24.f, false, TextAlignment::UpperLeft,
                   Vec4(1.f));
        std::vector<float> tops;
        for (const auto& v : g.vertices())
            if (std::find(tops.begin(), tops.end(), std::round(v.position.y)) == tops.end())
                tops.push_back(std::round(v.position.y));
        return g.vertices().empty() ? 0 : int(tops.size());
    };
    const int one = lineCount("SCORE", 1000.f);
    ASSERT_GT(one, 0);
    EXPECT_EQ(lineCount("SCORE 12", 1000.f), one);
    EXPECT_GT(lineCount("SCORE\n12", 1000.f), one);
    // A width of 60 is too narrow for the whole sentence at this size, so it has to wrap without
    // any newline in the text.
    EXPECT_GT(lineCount("SWIPE UP TO JUMP", 60.f), one);
    // Comes last so that the checks above have already run, with boxes in place of letters; the
    // skip only records that no real font was measured.
    if (!fonts.hasFont()) GTEST_SKIP() << "fonts-dejavu-core is not installed: boxes were drawn";
}

}  // namespace
