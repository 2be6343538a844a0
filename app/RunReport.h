#pragma once

#include <functional>
#include <string>
#include <vector>

namespace dl {

// The JSON object `dashline --report` prints at the end of a run. The engine fills the
// common part; the game adds its own sections through contributors.
class RunReport {
  public:
    // A contributor appends `"key": value` members (without braces) to the object.
    using Contributor = std::function<void(std::vector<std::string>& members)>;
    static void addContributor(Contributor c);

    static std::string build(long long frames, double simSeconds);
    static std::string quote(const std::string& text);
    static std::string number(double v);
};

}  // namespace dl
