// The world screen's choice: saved, and every run opens in the world last chosen, in the next
// launch too, whichever way it is started; then the worlds alternate as always.
#include <string>
#include <vector>

#include "MenuSceneFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "scenes/world/CityWorld.h"
#include "scenes/world/TempleWorld.h"
#include "track/GameControllerQLMTONE.h"

namespace {

struct ChoiceCase {
    const char* what;
    std::vector<std::string> taps;  // in the launch before, from the main menu
    Worlds first;
    dl::WorldLook look;  // the light the run opens in
    std::vector<std::string> toTheRun = {"GameModeS", "Select"};
    const char* runScene = "gamePlay";
};

class WorldChoice : public MenuSceneFixture, public ::testing::WithParamInterface<ChoiceCase> {
  protected:
    static dl::Vec4 sky() {
        return dl::SceneObject::find("Main Camera")->getComponent<dl::Camera>()->clearColour;
    }
};

TEST_P(WorldChoice, TheNextLaunchsRunOpensInTheWorldLastChosen) {
    const ChoiceCase& c = GetParam();
    open();
    for (const std::string& button : c.taps) tap(button);
    relaunch();
    for (const std::string& button : c.toTheRun) tap(button);
    runSeconds(10.2);
    ASSERT_EQ(activeScene(), c.runScene);
    EXPECT_EQ(GameControllerQLMTONE::Static->currentWorld, c.first);
    EXPECT_EQ(sky(), c.look.skyColour);
    // Time runs once the start dialog is closed; 25 s in, the other world comes.
    tap("MissionDialog");
    runSeconds(25.5);
    EXPECT_NE(GameControllerQLMTONE::Static->currentWorld, c.first);
}

const std::vector<std::string> kWorlds{"GameModeS", "Worlds"};

std::vector<std::string> choose(const char* level) {
    std::vector<std::string> taps = kWorlds;
    taps.push_back(level);
    return taps;
}

INSTANTIATE_TEST_SUITE_P(
    Worlds, WorldChoice,
    ::testing::Values(
        ChoiceCase{"NoneChosenOpensInTheTemple", {}, Worlds::world1, dl::TempleWorld::look()},
        ChoiceCase{"Temple", choose("Level1"), Worlds::world1, dl::TempleWorld::look()},
        ChoiceCase{"City", choose("Level2"), Worlds::world2, dl::CityWorld::dayLook()},
        ChoiceCase{"Night", choose("Level3"), Worlds::world2, dl::CityWorld::look()},
        ChoiceCase{"TheLastChoiceCounts",
                   {"GameModeS", "Worlds", "Level3", "Back", "Level2", "Back", "BACK"},
                   Worlds::world2,
                   dl::CityWorld::dayLook()},
        // The choice made on the way into the run counts at once.
        ChoiceCase{"ThroughTheWorldScreens",
                   choose("Level3"),
                   Worlds::world2,
                   dl::CityWorld::dayLook(),
                   {"GameModeS", "Worlds", "Level2", "ButtonMode"}},
        ChoiceCase{"TheTrainingRunToo",
                   choose("Level2"),
                   Worlds::world2,
                   dl::CityWorld::dayLook(),
                   {"MissionS1", "GameModeS", "Select"},
                   "gameplay T"}),
    [](const auto& info) { return std::string(info.param.what); });

class WorldScreen : public MenuSceneFixture {};

// The world screen ticks the world the runs open in.
TEST_F(WorldScreen, TicksTheWorldLastChosen) {
    const auto ticked = [] {
        std::string out;
        for (const char* level : {"Level1", "Level2", "Level3"})
            if (dl::SceneObject::find(level)->transform().find("Chosen")->object().activeSelf())
                out += level;
        return out;
    };
    open();
    tap("GameModeS");
    tap("Worlds");
    EXPECT_EQ(ticked(), "Level1");
    tap("Level3");
    tap("Back");
    EXPECT_EQ(ticked(), "Level3");
}

}  // namespace
