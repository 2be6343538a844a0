// Every one-line label of the menu scene and of the run's overlay, set in the UI's own font,
// fits its text with room to spare: no caption wraps onto a second line or touches the edges
// of its button. (A label tall enough for two lines, such as a mission's task, may wrap.)
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/GameRuntime.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/UiGeometry.h"

namespace {

using namespace dl;

// Each side keeps this much free: a share of the font size, and never less than a few units.
float spare(const Text& text) {
    return std::max(6.f, 0.12f * text.fontSize());
}
// A label this many font sizes tall has room for a second line.
constexpr float kTwoLines = 2.4f;

// The width of the text set on one line, in the units of its font size.
float lineWidth(FontLibrary& fonts, const Text& text) {
    UiGeometry g;
    fonts.draw(g, text.shownText(), Rect{{0.f, 0.f}, {1e5f, text.fontSize() * 2.f}},
               text.fontSize(), text.bold(), TextAlignment::MiddleLeft, Vec4(1.f));
    if (g.vertices().empty()) return 0.f;
    float lo = 1e9f, hi = -1e9f;
    for (const UiGeometry::Vertex& v : g.vertices()) {
        lo = std::min(lo, v.position.x);
        hi = std::max(hi, v.position.x);
    }
    return hi - lo;
}

void collect(const Transform& t, std::vector<const Text*>& out) {
    if (const Text* text = t.object().getComponent<Text>()) out.push_back(text);
    for (const Transform* c : t.children()) collect(*c, out);
}

std::string pathOf(const Transform& t) {
    return t.parent() ? pathOf(*t.parent()) + "/" + t.object().name() : t.object().name();
}

class CaptionFit : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        Log::setEcho(false);
        prefs = std::filesystem::temp_directory_path() / "dashline-caption-fit.db";
        std::filesystem::remove(prefs);
    }
    void TearDown() override {
        runtime.reset();
        std::filesystem::remove(prefs);
    }
    std::filesystem::path prefs;
    std::unique_ptr<GameRuntime> runtime;
};

TEST_P(CaptionFit, EveryLabelFitsItsTextOnOneLine) {
    RunOptions o;
    o.headless = true;
    o.scene = GetParam();
    o.prefsFile = prefs.string();
    runtime = std::make_unique<GameRuntime>(o);
    ASSERT_TRUE(runtime->startFirstScene());
    runtime->engine().runFrames(2);
    FontLibrary fonts;
    std::vector<const Text*> labels;
    for (const char* canvas : {"Canvas", "MenuCanvas"})
        if (const SceneObject* c = SceneObject::find(canvas)) collect(c->transform(), labels);
    ASSERT_FALSE(labels.empty());
    for (const Text* text : labels) {
        const Rect rect = text->layout()->localRect();
        if (text->text().empty() || rect.height() >= kTwoLines * text->fontSize()) continue;
        const float room = rect.width();
        const float needs = lineWidth(fonts, *text) + 2.f * spare(*text);
        EXPECT_LE(needs, room) << pathOf(text->object().transform()) << " \"" << text->text()
                               << "\" needs " << needs << " of " << room;
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, CaptionFit, ::testing::Values("MainMenu", "gamePlay"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
