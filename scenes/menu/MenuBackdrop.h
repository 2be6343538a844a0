#pragma once

namespace dl {

// The 3D scene behind the menu's panels: the opening stretch of the temple world in its own
// light and fog, the chosen runner standing on it and a camera drifting slowly round them.
void buildMenuBackdrop();

}  // namespace dl
