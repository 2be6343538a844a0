#pragma once

#include <string>

#include "engine/core/Behaviour.h"

// A developer's capture tool: G saves one numbered screenshot, S starts a capture every
// second (after 2 s) until the scene ends. Files are "ScreenShot-<w>X<h>-<n>.png", numbered
// across launches.
class takeScreenShot : public dl::Behaviour {
  public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 1136;

    takeScreenShot();

    bool takeScreenShots = false;  // the periodic capture runs
    std::string resolution;        // the last "<w>X<h>"

    void ScreeShorts();

  protected:
    void onFrame() override;
};
