/*
 * Checks how scenes replace one another: when a requested load takes effect, what is lost and what
 * is kept, and how loads are told apart. The fixture registers two scenes whose builders each
 * create one object with a recorder, so the live scene can be recognised by finding that object. A
 * load is only a request until frames are run, which is why the tests call the engine between
 * asking and checking.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "tests/core/Recorder.h"

using dl::SceneManager;
using dl::SceneObject;
using Journal = std::vector<std::string>;

namespace {

class SceneTest : public ::testing::Test {
  protected:
    SceneTest() {
        dl::Log::setEcho(false);
        // The builder captures the fixture and runs later, when the scene starts, so the fixture
        // must outlive any load.
        SceneManager::registerScene(0, "Splash", [this] { make("splash"); });
        SceneManager::registerScene(1, "MainMenu", [this] { make("menu"); });
    }
    void make(const std::string& name) {
        SceneObject& o = SceneObject::create(name);
        o.addComponent<Recorder>(journal, name);
    }
    Journal journal;  // outlives the engine, whose shutdown still reports hooks
    dl::Engine engine;
};

}  // namespace

TEST_F(SceneTest, LoadTakesEffectAtEndOfFrameAndEndsTheOldScene) {
    ASSERT_TRUE(engine.startScene(0));
    engine.runFrames(3);
    auto* splash = SceneObject::find("splash")->getComponent<Recorder>();
    // Leaves a delayed call pending on an object that is about to go, to see whether it still
    // fires after the scene change.
    splash->invoke("Ping", 5.f);
    journal.clear();
    EXPECT_TRUE(SceneManager::loadScene("mainmenu"));  // names match case-insensitively
    EXPECT_NE(SceneObject::find("splash"), nullptr);   // not before the end of the frame
    engine.frame(1.f / 60.f);
    EXPECT_EQ(SceneObject::find("splash"), nullptr);
    ASSERT_NE(SceneObject::find("menu"), nullptr);
    EXPECT_EQ(SceneManager::activeSceneIndex(), 1);
    EXPECT_EQ(SceneManager::activeSceneName(), "MainMenu");
    // The swap happened at the end of the last frame, so no time has yet passed in the new scene.
    EXPECT_FLOAT_EQ(dl::Time::timeSinceLevelLoad(), 0.f);
    // Six seconds go beyond the 5 s delay, so a call that outlived its object would show up in the
    // journal.
    engine.runSeconds(6.0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "splash:Ping"), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "splash:destroy"), 1);
}

TEST_F(SceneTest, BackgroundLoadCompletesWithinTheNextFrames) {
    engine.startScene("Splash");
    EXPECT_TRUE(SceneManager::loadSceneInBackground(1));
    // Unlike a plain load, which swaps at the end of the first frame, the background load leaves
    // the old scene in place here and swaps on the second.
    engine.frame(1.f / 60.f);
    EXPECT_NE(SceneObject::find("splash"), nullptr);
    engine.frame(1.f / 60.f);
    EXPECT_EQ(SceneObject::find("splash"), nullptr);
    EXPECT_NE(SceneObject::find("menu"), nullptr);
}

TEST_F(SceneTest, KeptObjectsSurviveLoads) {
    engine.startScene(0);
    SceneObject& ads = SceneObject::create("AdsManager");
    ads.keepAcrossSceneLoads();
    SceneObject& child = SceneObject::create("child");
    // The child is not marked as kept itself; it survives through its parent.
    child.transform().setParent(&ads.transform());
    SceneManager::loadScene(1);
    engine.frame(1.f / 60.f);
    // Comparing addresses shows that the very same object survived, not a rebuilt one of the same
    // name.
    EXPECT_EQ(SceneObject::find("AdsManager"), &ads);
    EXPECT_EQ(SceneObject::find("child"), &child);
}

TEST_F(SceneTest, UnknownSceneIsLoggedAndTheCurrentSceneStays) {
    engine.startScene(0);
    // An unknown name is refused at once with false, and nothing is queued for the end of the
    // frame.
    EXPECT_FALSE(SceneManager::loadScene("Nowhere"));
    engine.frame(1.f / 60.f);
    EXPECT_NE(SceneObject::find("splash"), nullptr);
    EXPECT_TRUE(dl::Log::contains("Nowhere"));
}

TEST_F(SceneTest, EveryLoadHasItsOwnSerialEvenAReloadOfTheSameScene) {
    // Zero means that no scene has started yet, so real loads need other values.
    EXPECT_EQ(SceneManager::activeSceneSerial(), 0u);
    engine.startScene(0);
    const std::uint64_t first = SceneManager::activeSceneSerial();
    EXPECT_NE(first, 0u);
    engine.frame(1.f / 60.f);
    EXPECT_EQ(SceneManager::activeSceneSerial(), first);
    SceneManager::loadScene(0);
    // The reload takes effect at the end of this frame; before it the old serial would still be
    // read.
    engine.frame(1.f / 60.f);
    const std::uint64_t reload = SceneManager::activeSceneSerial();
    EXPECT_NE(reload, first);
    dl::Engine another;  // serials are never reused by a later engine of the process
    // The builder is empty because only the serial matters for this load.
    SceneManager::registerScene(0, "Splash", [] {});
    ASSERT_TRUE(another.startScene(0));
    EXPECT_NE(SceneManager::activeSceneSerial(), first);
    EXPECT_NE(SceneManager::activeSceneSerial(), reload);
}
