#pragma once

// The software GL driver starts a pool of worker threads per core and a shader-cache thread.
// They are still winding down when the leak checker stops the world at exit, and its tracer can
// crash on a thread caught half-gone. Drawing on the main thread alone removes that race, and
// the tests' pictures are small.
#include <cstdlib>
#include <string>
#include <vector>

namespace dl::test {

struct DriverSetting {
    const char* name;
    const char* value;
};
inline constexpr DriverSetting kOneThreadGlDriver[] = {
    {"LP_NUM_THREADS", "0"},
    {"MESA_SHADER_CACHE_DISABLE", "true"},
};

// For this process, before the driver loads; settings made by whoever runs the tests are kept.
inline void drawOnOneThread() {
    for (const DriverSetting& s : kOneThreadGlDriver) setenv(s.name, s.value, /*overwrite=*/0);
}

// For a program the test starts, as NAME=VALUE entries.
inline std::vector<std::string> oneThreadGlEnvironment() {
    std::vector<std::string> environment;
    for (const DriverSetting& s : kOneThreadGlDriver)
        environment.push_back(std::string(s.name) + "=" + s.value);
    return environment;
}

}  // namespace dl::test
