#pragma once

// The character the player chose in the menu (0 to 5); the runner reads it when the run scene
// opens. Kept for the app's life, never saved.
class Playerselection_QLmtone {
  public:
    inline static int PlayerIndex = 0;
};
