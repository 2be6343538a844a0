#pragma once

#include <string>
#include <vector>

namespace dl {

// What the overlay shows right now, one line per visible element, back to front, for
// headless run reports and test failure messages:
//   Canvas/HUD/Coins text "007"
//   Canvas/HUD/Pause button
//   Canvas/HUD/MagnetBar image fill 0.5
std::vector<std::string> describeOverlay();

}  // namespace dl
