// The three worlds a run can open in, as the player first sees them behind the start dialog:
// the temple by day, the city by day and the city at night, each its own picture.
#include <cstdlib>

#include "tests/scenes_run/window/RunPictureFixture.h"

#include "engine/core/SceneManager.h"
#include "menus/OpeningWorld.h"

namespace {

using namespace dl;
using test::Picture;
using test::RunPictureTest;

// The mean of |a - b| over every colour channel of every pixel, 0 to 255.
double meanDifference(const Picture& a, const Picture& b) {
    double sum = 0.0;
    for (std::size_t i = 0; i < a.rgba.size(); ++i)
        if (i % 4 != 3) sum += std::abs(int(a.rgba[i]) - int(b.rgba[i]));
    return sum / (0.75 * static_cast<double>(a.rgba.size()));
}

// Of the band under the counters and over the start dialog: mostly sky.
double skyBrightness(const Picture& p) {
    double sum = 0.0;
    int n = 0;
    for (int y = p.height / 10; y < p.height / 5; ++y)
        for (int x = 0; x < p.width; ++x, ++n) sum += p.at(x, y)[0] + p.at(x, y)[1] + p.at(x, y)[2];
    return sum / (3.0 * n);
}

class WorldChoicePictureTest : public RunPictureTest {
  protected:
    // The run scene's first frame after the world screen saved `world`.
    Picture firstFrame(OpeningWorld world, const std::string& name) {
        saveOpeningWorld(world);
        SceneManager::loadScene("gamePlay");
        frames(2);  // the frame that loads the scene, then its first frame
        return shoot(name);
    }
};

TEST_F(WorldChoicePictureTest, EachWorldOpensOnItsOwnFirstFrame) {
    open("gamePlay");
    frames(1);
    const Picture temple = firstFrame(OpeningWorld::Temple, "opening-temple");
    const Picture city = firstFrame(OpeningWorld::City, "opening-city");
    const Picture night = firstFrame(OpeningWorld::Night, "opening-night");
    ASSERT_EQ(temple.rgba.size(), city.rgba.size());
    ASSERT_EQ(temple.rgba.size(), night.rgba.size());
    EXPECT_GT(meanDifference(temple, city), 10.0);
    EXPECT_GT(meanDifference(temple, night), 10.0);
    EXPECT_GT(meanDifference(city, night), 10.0);
    EXPECT_LT(skyBrightness(night), 0.5 * skyBrightness(city));
    // The same choice draws the same first frame: the pictures differ by the world alone.
    EXPECT_LT(meanDifference(temple, firstFrame(OpeningWorld::Temple, "opening-temple-again")),
              1.0);
}

}  // namespace
