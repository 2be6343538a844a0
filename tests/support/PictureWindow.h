#pragma once

// A hidden window for picture tests, and the pictures read back from it. Set DL_PICTURE_DIR to
// keep every shot there as a PNG named after it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/ShaderGlobals.h"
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
    // Of red, green and blue, 0 to 255.
    double meanBrightness() const {
        double sum = 0.0;
        for (std::size_t i = 0; i + 3 < rgba.size(); i += 4)
            sum += (rgba[i] + rgba[i + 1] + rgba[i + 2]) / 3.0;
        return rgba.empty() ? 0.0 : sum / double(rgba.size() / 4);
    }
    // Pixels for which test(r, g, b) holds.
    template <class Test>
    int count(Test test) const {
        int n = 0;
        for (std::size_t i = 0; i + 3 < rgba.size(); i += 4)
            n += test(rgba[i], rgba[i + 1], rgba[i + 2]) ? 1 : 0;
        return n;
    }
};

class PictureWindowTest : public ::testing::Test {
  protected:
    // A subclass sets the window's size in its constructor.
    PictureWindowTest(int w = 270, int h = 480) : width(w), height(h) {}

    void SetUp() override {
        if (!hasDisplay()) GTEST_SKIP() << "no display (run under xvfb-run)";
        Log::setEcho(false);
        ShaderGlobals::clear();
        openWindow(width, height);
    }
    void TearDown() override {
        app.reset();
        ShaderGlobals::clear();
    }

    // A fresh window of this size in place of the one open (which closes first).
    void openWindow(int w, int h) {
        width = w;
        height = h;
        app.reset();
        app = std::make_unique<SdlApp>(windowOptions(w, h));
        ASSERT_TRUE(app->open()) << (Log::lines().empty() ? "" : Log::lines().back());
    }

    // How the window is asked for: hidden, without vsync.
    virtual SdlAppOptions windowOptions(int w, int h) const { return hiddenWindow(w, h); }

    // The frame on screen.
    Picture shoot(const std::string& name) {
        Picture p;
        p.rgba = app->device().readPixels(p.width, p.height);
        EXPECT_EQ(p.width, width) << name;
        EXPECT_EQ(p.height, height) << name;
        if (const char* dir = std::getenv("DL_PICTURE_DIR"))
            PngWriter::write(std::string(dir) + "/" + name + ".png", p.width, p.height, p.rgba);
        return p;
    }

    int width, height;
    std::unique_ptr<SdlApp> app;
};

}  // namespace dl::test
