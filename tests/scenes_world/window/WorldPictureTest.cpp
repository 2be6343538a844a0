/*
 * Renders a fixed track scene for each of two worlds and judges the pictures by brightness and by
 * counts of coloured pixels. The renderer belongs to the window fixture and is lent to one engine
 * after another, so it has to be detached before an engine is destroyed. Each shot fills the
 * current engine's scene, runs a few frames and then reads the picture back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSubsystem.h"
#include "scenes/world/WorldContent.h"
#include "tests/support/PictureWindow.h"

DL_IGNORE_GL_DRIVER_LEAKS()

namespace {

using namespace dl;
using test::Picture;

// The track as the runner sees it at the start: the camera a little behind and above the
// middle lane, the opening stretch or a world's segments ahead, with obstacles and coins.
class WorldPictureTest : public test::PictureWindowTest {
  protected:
    // A skipped or failed base set-up leaves engine null, which TearDown and freshEngine both
    // check for.
    void SetUp() override {
        PictureWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        freshEngine();
    }
    // One engine at a time: the old one goes (and lets go of the renderer) first.
    void freshEngine() {
        if (engine) engine->removeSubsystem(app->render());
        engine.reset();
        // The reset above matters: assigning alone would construct the new engine while the old
        // one still existed.
        engine = std::make_unique<Engine>();
        engine->addSubsystem(app->render());
    }
    void TearDown() override {
        if (engine) engine->removeSubsystem(app->render());
        engine.reset();
        PictureWindowTest::TearDown();
    }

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
        // Leaves out the last entry: four segments give clones at z 0, 55 and 110. Writing i + 1
        // also keeps an empty list from wrapping below zero.
        for (std::size_t i = 0; i + 1 < segments.size(); ++i)
            segments[i].clone({0.f, 0.f, 55.f * static_cast<float>(i)});
        // The fixed indices need at least eleven obstacle groups and four coin templates; changing
        // their order changes both pictures.
        content.obstaclesGroup[5].clone({0.f, 0.f, 14.f});
        content.obstaclesGroup[10].clone({0.f, 0.f, 40.f});
        content.coins[3].clone({0.f, 1.5f, 4.f});
        content.powerUps[0].clone({-2.5f, 2.f, 30.f});
        engine->runFrames(3);
        return PictureWindowTest::shoot(name);
    }

    std::unique_ptr<Engine> engine;
    // Built with the fixture, before SetUp makes the first engine, and cloned from under both
    // engines.
    WorldContent content = makeWorldContent();
};

TEST_F(WorldPictureTest, TheTempleByDayAndTheCityByNightLookApart) {
    Picture temple = shoot(content.World1, content.world1Look, "temple");
    // Without a new engine the second shot would add its camera, sun and segments to the temple's
    // scene.
    freshEngine();
    Picture city = shoot(content.World2, content.world2Look, "city");
    ASSERT_GT(temple.width, 0);
    EXPECT_LT(city.meanBrightness() * 2.0, temple.meanBrightness());
    // Green must lead both other channels by more than 20: (60, 100, 50) counts, (90, 100, 50)
    // does not.
    auto greenery = [](int r, int g, int b) { return g > r + 20 && g > b + 20; };
    // Bright but short of blue, so (230, 180, 90) counts while pure white does not.
    auto litWindow = [](int r, int g, int b) { return r > 200 && g > 150 && b < 150; };
    int pixels = temple.width * temple.height;
    // At 1280 by 720, for example, the temple needs over 46080 green pixels, and the city fewer
    // than 9216 green and over 4608 lit ones.
    EXPECT_GT(temple.count(greenery), pixels / 20);
    EXPECT_LT(city.count(greenery), pixels / 100);
    EXPECT_GT(city.count(litWindow), pixels / 200);
}

}  // namespace
