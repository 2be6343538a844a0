#pragma once

// Which run scene the loading screens open: 1 the training run "gameplay T", anything else the
// normal run "gamePlay". Set by the main menu's two mode buttons; lives as long as the app, never
// saved.
class MissionSSSS {
  public:
    inline static int Train = 0;
};
