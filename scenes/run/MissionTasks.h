#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace dl {

// The mission tasks still open, read from the saved counters, as the start dialog lists them
// ("COLLECT 2997 COINS"): a task is open while its state key is 1 and its counter above 0.
std::vector<std::string> openMissionTasks(std::size_t most);

}  // namespace dl
