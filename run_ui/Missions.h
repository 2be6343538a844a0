#pragma once

#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

struct MissionLevel;

// The menu's missions: sets the ladder up on the first visit, shows the current level's three
// tasks with their tick marks, and each frame pays a level whose three counters are done and
// opens the next. Runs only lower the counters; a level finished in a run is paid here.
class Missions : public dl::Behaviour {
  public:
    dl::Ref<dl::Text> task1, task2, task3;
    dl::ObjectRef MissionParent;
    dl::ObjectRef task1_Tickmark, task2_Tickmark, task3_Tickmark;
    dl::ObjectRef mainMenuParent;  // the scene's "Close" button shows it
    inline static dl::Ref<Missions> Static;

    void OnButtonClick(const std::string& ButtonName);

  protected:
    void onStart() override;
    void onFrame() override;

  private:
    // Shows the level's tasks; true when all three are done.
    bool showLevel(const MissionLevel& level);
    void completeLevel(int number, const MissionLevel& level);
    std::array<dl::Text*, 3> labels() const;
    std::array<dl::SceneObject*, 3> tickMarks() const;
};
