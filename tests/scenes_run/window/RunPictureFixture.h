#pragma once

// The run scene drawn by the window's renderer, for picture tests. Set DL_PICTURE_DIR to keep
// the pictures, and DL_PICTURE_SIZE (such as 720x1280) to take them at another size.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/store/Prefs.h"
#include "persistence/PrefsKeys.h"
#include "tests/support/GamePicture.h"

namespace dl::test {

class RunPictureTest : public GamePictureTest {
  protected:
    RunPictureTest() { readPictureSize(width, height); }

    void open(const std::string& scene, int tutorialRuns = 2) {
        RunOptions o;
        o.scene = scene;
        o.seed = 5;
        openGame(o, [&] { Prefs::setInt(PrefsKeys::kTutorials, tutorialRuns); });
    }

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
