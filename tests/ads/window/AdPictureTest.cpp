/*
 * Runs the real game scene in a hidden window and checks the simulated ads by reading pixels back
 * from the renderer. SetUp opens the window first, then builds the runtime on a temporary
 * preferences file and attaches the window's render subsystem to its engine. The test steps frames
 * and sends input, and shoot copies the screen into the buffer that at reads, so a shot must come
 * before its pixel checks. TearDown undoes the setup in reverse, because the runtime's engine uses
 * a subsystem that belongs to the window.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdsManagerN.h"
#include "ads/FBADsManagertwo.h"
#include "app/GameRuntime.h"
#include "engine/core/Log.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSubsystem.h"
#include "engine/render/RenderSubsystem.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/store/Prefs.h"
#include "engine/ui/UiSubsystem.h"
#include "persistence/PrefsKeys.h"
#include "platform/sdl/PngWriter.h"
#include "platform/sdl/SdlApp.h"
#include "tests/support/WindowTest.h"

DL_IGNORE_GL_DRIVER_LEAKS()

namespace {

using namespace dl;

// The channels are int so that near can subtract them and the test can add three, up to 765,
// without wrapping.
struct Colour {
    int r, g, b;
};

// The simulated ads over the run, drawn by the window's renderer on a 720 × 1280 phone screen:
// the primary network's interstitial at the first pause, then banner 2 across the top of the
// paused run. Set DL_PICTURE_DIR to keep the pictures.
class AdPictureTest : public ::testing::Test {
  protected:
    static constexpr int kWidth = 720, kHeight = 1280;

    void SetUp() override {
        if (!test::hasDisplay()) GTEST_SKIP() << "no display (run under xvfb-run)";
        Log::setEcho(false);
        ShaderGlobals::clear();
        app = std::make_unique<SdlApp>(test::hiddenWindow(kWidth, kHeight));
        ASSERT_TRUE(app->open());
        prefs = std::filesystem::temp_directory_path() / "dashline-ad-pictures.db";
        // A run that was cut short may have left its file behind, and old preferences would change
        // how the scene starts.
        std::filesystem::remove(prefs);
        RunOptions o;
        o.headless = true;
        o.scene = "gamePlay";
        o.prefsFile = prefs.string();
        o.seed = 5;
        o.width = kWidth;
        o.height = kHeight;
        o.actAsAndroid = true;
        runtime = std::make_unique<GameRuntime>(o, nullptr, false);  // the window draws
        runtime->engine().addSubsystem(app->render());
        // Written once the runtime is using the temporary file, and before the first scene starts
        // and can read it.
        Prefs::setInt(PrefsKeys::kTutorials, 2);
        ASSERT_TRUE(runtime->startFirstScene());
    }
    void TearDown() override {
        // GoogleTest calls TearDown after a skipped or failed SetUp too, when there may be no
        // runtime. The render subsystem is detached first because it belongs to app, which is
        // released after the runtime.
        if (runtime) runtime->engine().removeSubsystem(app->render());
        runtime.reset();
        app.reset();
        ShaderGlobals::clear();
        std::filesystem::remove(prefs);
        // The flag is static and outlives the runtime. Left true, it would keep the next manager
        // in this process from requesting its ads.
        FBADsManagertwo::IsInitialized = false;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) app->step(runtime->engine(), 1.f / 60.f);
    }
    void pressBack() {
        // The key is held for two frames before its release, and three more let the pause and its
        // ad reach the screen.
        runtime->input().push(InputEvent::keyDown(Key::Escape));
        frames(2);
        runtime->input().push(InputEvent::keyUp(Key::Escape));
        frames(3);
    }
    void shoot(const std::string& name) {
        int w = 0, h = 0;
        rgba = app->device().readPixels(w, h);
        // The index in at uses kWidth as the row length, so a picture of another size would give
        // the wrong pixels.
        ASSERT_EQ(w, kWidth);
        ASSERT_EQ(h, kHeight);
        if (const char* dir = std::getenv("DL_PICTURE_DIR"))
            PngWriter::write(std::string(dir) + "/" + name + ".png", w, h, rgba);
    }
    // The pixel `fromTop` rows below the top of the screen.
    Colour at(int x, int fromTop) const {
        // Four bytes a pixel, with rows stored from the top: at(10, 5) starts at byte (5 * 720 +
        // 10) * 4 = 14440.
        const std::size_t i = (std::size_t(fromTop) * kWidth + std::size_t(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
    static bool near(Colour c, Colour want) {
        return std::abs(c.r - want.r) <= 12 && std::abs(c.g - want.g) <= 12 &&
               std::abs(c.b - want.b) <= 12;
    }

    std::unique_ptr<SdlApp> app;
    std::unique_ptr<GameRuntime> runtime;
    std::filesystem::path prefs;
    std::vector<std::uint8_t> rgba;
};

constexpr Colour kPrimaryBlue{41, 97, 219};  // the primary network's test colour
constexpr Colour kBackdrop{8, 10, 18};

TEST_F(AdPictureTest, AnInterstitialOverThePauseAndThenBannerTwoAcrossTheTop) {
    frames(3);
    ASSERT_TRUE(UiSubsystem::clickButtonNamed("MissionDialog"));
    // At 60 frames a second, 80 frames are about 1.33 seconds.
    frames(80);  // the interstitial has loaded
    pressBack();
    shoot("ad-interstitial");
    EXPECT_TRUE(near(at(10, 640), kBackdrop)) << "the game is hidden at the sides";
    EXPECT_TRUE(near(at(360, 1100), kBackdrop));
    EXPECT_TRUE(near(at(100, 640), kPrimaryBlue)) << "the ad's card";
    const Colour close = at(646, 40);
    EXPECT_GT(close.r + close.g + close.b, 700) << "the white close button at the top right";

    ASSERT_TRUE(UiSubsystem::clickButtonNamed("CloseAd"));
    frames(70);  // banner 2, asked for by the pause, has loaded
    shoot("ad-banner");
    // 90 of the 1136 reference pixels: about 101 rows of this screen.
    EXPECT_TRUE(near(at(10, 5), kPrimaryBlue));
    // Rows 95 and 110 lie on either side of the strip's lower edge, and the columns 10 and 710
    // show that it spans the 720 pixels of width.
    EXPECT_TRUE(near(at(710, 95), kPrimaryBlue));
    EXPECT_FALSE(near(at(10, 110), kPrimaryBlue)) << "the paused run below the strip";
}

}  // namespace
