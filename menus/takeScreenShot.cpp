/*
 * Saves numbered screenshots on a key press, once or on a repeating timer; both ways run the same
 * capture method.
 */
#include "menus/takeScreenShot.h"

#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/store/Prefs.h"
#include "persistence/PrefsKeys.h"

takeScreenShot::takeScreenShot() {
    // invokeRepeating names its method by string, so this name must match the one used in onFrame.
    registerMethod("ScreeShorts", &takeScreenShot::ScreeShorts);
}

void takeScreenShot::onFrame() {
    if (dl::Input::keyDown(dl::Key::G)) ScreeShorts();
    if (dl::Input::keyDown(dl::Key::S)) {
        takeScreenShots = true;
        invokeRepeating("ScreeShorts", 2.f, 1.f);
    }
}

void takeScreenShot::ScreeShorts() {
    dl::Platform::setResolution(kWidth, kHeight);
    resolution =
        std::to_string(dl::Input::screenWidth()) + "X" + std::to_string(dl::Input::screenHeight());
    const int number = dl::Prefs::getInt(PrefsKeys::kNumber, 0);
    dl::Platform::captureScreenshot("ScreenShot-" + resolution + "-" + std::to_string(number) +
                                    ".png");
    // With 7 stored, this capture is named 7 and the next one 8.
    dl::Prefs::setInt(PrefsKeys::kNumber, number + 1);
}
