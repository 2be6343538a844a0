#pragma once

#include <functional>
#include <string>

#include "engine/core/ReportJson.h"

namespace dl {

// The JSON object `dashline --report` prints at the end of a run. The engine fills the
// common part; the game adds its own sections through contributors.
class RunReport {
  public:
    // A contributor adds its members to the report, after those added before it.
    using Contributor = std::function<void(ReportJson& report)>;
    static void addContributor(Contributor c);

    static std::string build(long long frames, double simSeconds);
};

}  // namespace dl
