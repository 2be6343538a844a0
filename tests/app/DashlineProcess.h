#pragma once

#include <functional>
#include <string>
#include <vector>

namespace dl::test {

// How a run of the `dashline` program ended and what it printed.
struct ProcessOutcome {
    bool exited = false;  // ended normally with `code`
    int code = -1;
    int signal = 0;         // or was ended by this signal
    bool timedOut = false;  // killed for running past the timeout
    double seconds = 0.0;   // wall time from start to end
    std::string out, err;
};

struct ProcessLimits {
    double timeoutSeconds = 0.0;  // 0: wait for as long as it runs
    // Bytes any file of the program may grow to (RLIMIT_FSIZE; a write beyond it fails), or 0.
    long long fileSizeLimit = 0;
};

// Something to do while the program runs, once, as soon as its standard error holds `text`
// (a test that must act at a moment of the program's, not after a guessed time).
struct WhenItSays {
    std::string text;
    std::function<void()> action;
};

// Runs the `dashline` built alongside the tests with the given arguments and waits for it.
// XDG_DATA_HOME points into a scratch folder, so a run that names no --prefs file never reaches
// the saved progress of whoever runs the tests; stdin reads nothing. `extraEnvironment` holds
// NAME=VALUE entries that are added to (or replace) the inherited ones.
ProcessOutcome runDashline(const std::vector<std::string>& args,
                           const std::vector<std::string>& extraEnvironment = {},
                           const ProcessLimits& limits = {}, const WhenItSays& when = {});

// A `dashline` left running (for a test that needs two at once), its stderr in a pipe.
class RunningDashline {
  public:
    explicit RunningDashline(const std::vector<std::string>& args);
    ~RunningDashline();  // kills it if it still runs
    RunningDashline(const RunningDashline&) = delete;
    RunningDashline& operator=(const RunningDashline&) = delete;

    // Reads its stderr until `text` has come (true) or the pipe has closed (false): the
    // program has reached the point that prints it.
    bool waitForErr(const std::string& text);
    // Ends it with SIGKILL and waits for it; true when it was still running.
    bool kill();
    const std::string& err() const { return err_; }

  private:
    int pid_ = -1;
    int errPipe_ = -1;
    std::string err_;
};

}  // namespace dl::test
