#pragma once

namespace dl {

class Camera;

// The 3D scene behind the menu's panels: the opening stretch of the temple world in its own
// light and fog, the chosen runner standing on it and a camera drifting slowly round them.
// Returns that camera.
Camera& buildMenuBackdrop();

}  // namespace dl
