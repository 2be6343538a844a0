#pragma once

// The run scene drawn by the window's renderer, for picture tests. Set DL_PICTURE_DIR to keep
// the pictures, and DL_PICTURE_SIZE (such as 720x1280) to take them at another size.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/GameRuntime.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSubsystem.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/store/Prefs.h"
#include "persistence/PrefsKeys.h"
#include "platform/sdl/GameFrame.h"
#include "platform/sdl/PngWriter.h"
#include "platform/sdl/SdlApp.h"
#include "tests/support/WindowTest.h"

namespace dl::test {

// An RGBA picture as read back from the window, rows from the top.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;

    const std::uint8_t* at(int x, int y) const {
        return &rgba[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
    }
};

class RunPictureTest : public ::testing::Test {
  protected:
    static constexpr int kWidth = 270, kHeight = 480;

    void SetUp() override {
        if (!test::hasDisplay()) GTEST_SKIP() << "no display (run under xvfb-run)";
        Log::setEcho(false);
        ShaderGlobals::clear();
        readPictureSize(width, height);
        app = std::make_unique<SdlApp>(test::hiddenWindow(width, height));
        ASSERT_TRUE(app->open());
        prefs = std::filesystem::temp_directory_path() / "dashline-run-pictures.db";
        std::filesystem::remove(prefs);
    }
    void TearDown() override {
        if (runtime) runtime->engine().removeSubsystem(app->render());
        runtime.reset();
        app.reset();
        ShaderGlobals::clear();
        std::filesystem::remove(prefs);
    }

    // A window of another shape, before open().
    void reopenWindow(int w, int h) {
        width = w;
        height = h;
        app = std::make_unique<SdlApp>(test::hiddenWindow(width, height));
        ASSERT_TRUE(app->open());
    }
    // The game's part of the window, as the window's input reports it.
    GameFrame frame() const { return GameFrame::inside(width, height); }

    void open(const std::string& scene, int tutorialRuns = 2) {
        RunOptions o;
        o.headless = true;
        o.scene = scene;
        o.prefsFile = prefs.string();
        o.seed = 5;
        o.width = frame().width;
        o.height = frame().height;
        runtime = std::make_unique<GameRuntime>(o, nullptr, false);  // the window draws
        runtime->engine().addSubsystem(app->render());
        Prefs::setInt(PrefsKeys::kTutorials, tutorialRuns);
        ASSERT_TRUE(runtime->startFirstScene());
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) app->step(runtime->engine(), 1.f / 60.f);
    }
    // The frame on screen; kept in DL_PICTURE_DIR under `name` if set. Fails on a black one.
    Picture shoot(const std::string& name) {
        Picture p;
        p.rgba = app->device().readPixels(p.width, p.height);
        EXPECT_GT(p.width, 0);
        if (const char* dir = std::getenv("DL_PICTURE_DIR"))
            PngWriter::write(std::string(dir) + "/" + name + ".png", p.width, p.height, p.rgba);
        std::uint64_t sum = 0;
        for (std::size_t i = 0; i < p.rgba.size(); i += 4)
            sum += p.rgba[i] + p.rgba[i + 1] + p.rgba[i + 2];
        EXPECT_GT(sum, 0u) << name << " is black";
        return p;
    }

    int width = kWidth, height = kHeight;
    std::unique_ptr<SdlApp> app;
    std::unique_ptr<GameRuntime> runtime;
    std::filesystem::path prefs;

  private:
    static void readPictureSize(int& w, int& h) {
        const char* size = std::getenv("DL_PICTURE_SIZE");
        int pw = 0, ph = 0;
        if (size && std::sscanf(size, "%dx%d", &pw, &ph) == 2 && pw >= 16 && ph >= 16) {
            w = pw;
            h = ph;
        }
    }
};

}  // namespace dl::test
