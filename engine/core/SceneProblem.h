#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace dl {

// Content faults of the running scene that the game's code steps around: a manager its
// behaviours look up that the scene does not hold. The game skips the step and says nothing;
// the engine logs each fault once per scene load, in one line
//     Scene problem in gamePlay: no SoundController to reach
// and keeps the faults for tests to check.
class SceneProblem {
  public:
    // The scene holds no `what` (a class) that its behaviours reach.
    static void missing(const std::type_info& what);
    // Logs "Scene problem in <scene>: <what>" unless it was logged since the scene loaded.
    static void report(std::string_view what);

    // Every problem reported since the last clear(), once each, as logged.
    static const std::vector<std::string>& reported();
    static void clear();
};

// The name a class is declared with, for lines like the above.
std::string typeName(const std::type_info& type);

}  // namespace dl
