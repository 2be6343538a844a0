#pragma once

#include <array>
#include <string>
#include <string_view>

// The ten mission levels: three tasks each and a coin reward. A task's counter key counts
// down the actions still needed (runs lower it); its state key reads 1 while the task is
// open and 2 once a run has announced it done.
struct MissionTask {
    std::string_view counterKey;
    std::string_view stateKey;
    int start = 0;  // what the level sets the counter to; a label's own number may differ
    std::string_view openLabel;  // the count left follows it
    std::string_view doneLabel;
    int readDefault = 0;  // read when the counter is absent
};

struct MissionLevel {
    std::array<MissionTask, 3> tasks;
    int reward = 0;
};

class MissionLadder {
  public:
    static constexpr int kFirstLevel = 1;
    static constexpr int kLastLevel = 10;
    // "Mission" once the tenth level is done.
    static constexpr int kAllDone = kLastLevel + 1;

    // Level 1 to 10; null for any other number.
    static const MissionLevel* level(int number);
    // Sets the counters of a level's three tasks to their starts.
    static void setUp(const MissionLevel& level);

    // What a task's row shows for the counter as it stands: the done label once the counter
    // is at most 0, otherwise the open label and the count.
    static bool done(int counter) { return counter <= 0; }
    static std::string label(const MissionTask& task, int counter);
};
