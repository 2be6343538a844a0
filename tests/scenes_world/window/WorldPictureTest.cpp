/*
 * Renders both worlds in a hidden window and compares the pictures by brightness and by counts of
 * coloured pixels. The window lives for the whole test, while each shot fills the scene of a fresh
 * engine, so nothing from the first picture shows in the second. Pixels are read back after a few
 * frames and can also be saved as PNG files for a person to look at.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ShaderGlobals.h"
#include "platform/sdl/PngWriter.h"
#include "platform/sdl/SdlApp.h"
#include "scenes/world/WorldContent.h"
#include "tests/support/WindowTest.h"

DL_IGNORE_GL_DRIVER_LEAKS()

namespace {

using namespace dl;

// Pixels are four bytes each, red, green, blue and alpha; both measures below step by four and
// ignore alpha.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;

    // The plain average of the three channels, from 0 to 255: a pixel of 30, 60, 90 adds 60.
    // Dividing by 3.0 keeps the fractions.
    double meanBrightness() const {
        double sum = 0.0;
        for (std::size_t i = 0; i + 3 < rgba.size(); i += 4)
            sum += (rgba[i] + rgba[i + 1] + rgba[i + 2]) / 3.0;
        return sum / (rgba.size() / 4);
    }
    // The test gets the three colour bytes and its bool is added as 0 or 1.
    template <class Test>
    int count(Test test) const {
        int n = 0;
        for (std::size_t i = 0; i + 3 < rgba.size(); i += 4)
            n += test(rgba[i], rgba[i + 1], rgba[i + 2]);
        return n;
    }
};

// The track as the runner sees it at the start: the camera a little behind and above the
// middle lane, the opening stretch or a world's segments ahead, with obstacles and coins.
class WorldPictureTest : public ::testing::Test {
  protected:
    static constexpr int kWidth = 270, kHeight = 480;

    void SetUp() override {
        // Skipping returns from here with app and engine still null, and TearDown runs all the
        // same, which is why it checks the engine before using it.
        if (!test::hasDisplay()) GTEST_SKIP() << "no display (run under xvfb-run)";
        Log::setEcho(false);
        ShaderGlobals::clear();
        SdlAppOptions o = test::hiddenWindow(kWidth, kHeight);
        app = std::make_unique<SdlApp>(o);
        ASSERT_TRUE(app->open()) << Log::lines().back();
        freshEngine();
    }
    // One engine at a time: the old one goes (and lets go of the renderer) first.
    void freshEngine() {
        // The render subsystem belongs to app and serves the next engine too, so it is taken out
        // before the old engine is destroyed.
        if (engine) engine->removeSubsystem(app->render());
        engine.reset();
        engine = std::make_unique<Engine>();
        engine->addSubsystem(app->render());
    }
    // The order matters: the engine gives up the renderer, then goes, and only then is the app
    // that owns the renderer destroyed.
    void TearDown() override {
        if (engine) engine->removeSubsystem(app->render());
        engine.reset();
        app.reset();
        ShaderGlobals::clear();
    }

    // Adds its camera, sun and pieces to the scene of the current engine and removes none of them,
    // so call freshEngine() between two shots.
    Picture shoot(const std::vector<Template>& segments, const WorldLook& look,
                  const std::string& name) {
        SceneObject& cam = SceneObject::create("Camera");
        cam.setTag("MainCamera");
        cam.transform().setPosition({0.f, 4.f, -7.f});
        cam.transform().setEulerAngles({14.f, 0.f, 0.f});
        Camera& camera = cam.addComponent<Camera>();
        camera.clearColour = look.skyColour;
        camera.fog = {true, look.fogColour, look.fogStart, look.fogEnd};
        SceneObject& sun = SceneObject::create("Sun");
        sun.transform().setEulerAngles({50.f, -30.f, 0.f});
        Light& light = sun.addComponent<Light>();
        light.colour = look.sunColour;
        light.intensity = look.sunIntensity;
        light.ambient = look.ambient;
        // The last segment is left out and the others stand 55 apart, at z = 0, 55, 110. Writing i
        // + 1 < size() also keeps an empty list from wrapping around, as size() - 1 would.
        for (std::size_t i = 0; i + 1 < segments.size(); ++i)
            segments[i].clone({0.f, 0.f, 55.f * static_cast<float>(i)});
        // The pieces are picked by index, so reordering the content lists changes both pictures
        // and may move the pixel counts checked below.
        content.obstaclesGroup[5].clone({0.f, 0.f, 14.f});
        content.obstaclesGroup[10].clone({0.f, 0.f, 40.f});
        content.coins[3].clone({0.f, 1.5f, 4.f});
        content.powerUps[0].clone({-2.5f, 2.f, 30.f});
        engine->runFrames(3);
        Picture p;
        p.rgba = app->device().readPixels(p.width, p.height);
        // Files are written only when the variable is set; the checks themselves need none.
        if (const char* dir = std::getenv("DL_PICTURE_DIR"))
            PngWriter::write(std::string(dir) + "/" + name + ".png", p.width, p.height, p.rgba);
        return p;
    }

    std::unique_ptr<SdlApp> app;
    std::unique_ptr<Engine> engine;
    WorldContent content = makeWorldContent();
};

TEST_F(WorldPictureTest, TheTempleByDayAndTheCityByNightLookApart) {
    Picture temple = shoot(content.World1, content.world1Look, "temple");
    freshEngine();
    Picture city = shoot(content.World2, content.world2Look, "city");
    ASSERT_GT(temple.width, 0);
    // The city must be less than half as bright as the temple.
    EXPECT_LT(city.meanBrightness() * 2.0, temple.meanBrightness());
    // Green has to lead both other channels by more than 20: 60, 90, 50 counts, while 80, 90, 50
    // does not.
    auto greenery = [](int r, int g, int b) { return g > r + 20 && g > b + 20; };
    auto litWindow = [](int r, int g, int b) { return r > 200 && g > 150 && b < 150; };
    // The limits are shares of the picture, so they hold at other sizes. At 270 x 480, or 129600
    // pixels, the temple needs more than 6480 green ones, the city fewer than 1296 green and more
    // than 648 lit.
    int pixels = temple.width * temple.height;
    EXPECT_GT(temple.count(greenery), pixels / 20);
    EXPECT_LT(city.count(greenery), pixels / 100);
    EXPECT_GT(city.count(litWindow), pixels / 200);
}

}  // namespace
