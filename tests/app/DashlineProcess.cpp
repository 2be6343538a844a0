/*
 * Starts the program with fork and execve and reports how it ended. `runDashline` sends the
 * child's output to scratch files, waits in `waitWithTimeout` and then turns the wait status and
 * the files into a `ProcessOutcome`. `RunningDashline` returns at once and keeps the child's pid
 * and the read end of a stderr pipe until `kill` or the destructor. Both build the argument and
 * environment arrays before forking, because allocating memory in the child is not
 * async-signal-safe.
 */
#include "tests/app/DashlineProcess.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <thread>

#include "tests/support/TempFolder.h"

extern char** environ;

namespace dl::test {
namespace {

bool sameName(const char* entry, const std::string& other) {
    const std::size_t n = other.find('=');
    // Compares the name together with its '=': for "HOME=/x", n is 4 and five characters count, so
    // "HOMEDIR=/y" does not match. `other` must contain an '='.
    return std::strncmp(entry, other.c_str(), n + 1) == 0;
}

// This process's environment with XDG_DATA_HOME and the extra entries in place.
std::vector<std::string> childEnvironment(const std::string& dataHome,
                                          std::vector<std::string> extra) {
    extra.push_back("XDG_DATA_HOME=" + dataHome);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        bool replaced = false;
        for (const std::string& x : extra) replaced = replaced || sameName(*e, x);
        // An inherited entry of the same name has to go, or a lookup that stops at the first match
        // would find it instead.
        if (!replaced) env.emplace_back(*e);
    }
    env.insert(env.end(), extra.begin(), extra.end());
    return env;
}

// The pointers lead into the strings' own buffers, so `words` must outlive the result unchanged;
// execve needs the closing null.
std::vector<char*> pointersTo(std::vector<std::string>& words) {
    std::vector<char*> p;
    for (auto& w : words) p.push_back(w.data());
    p.push_back(nullptr);
    return p;
}

// In the forked child: only async-signal-safe calls until exec.
[[noreturn]] void becomeDashline(char** argv, char** envp, const char* outPath, const char* errPath,
                                 const ProcessLimits& limits) {
    const int in = open("/dev/null", O_RDONLY);
    const int out = open(outPath, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open(errPath, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // `_exit` skips the exit handlers and stdio buffers copied from the parent, which `exit` would
    // run and flush a second time.
    if (in < 0 || out < 0 || err < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0)
        _exit(127);
    if (limits.fileSizeLimit > 0) {
        // A write past the limit then fails with EFBIG instead of ending the process.
        signal(SIGXFSZ, SIG_IGN);
        // Both the soft and the hard limit are set, and they survive execve. They also cover the
        // child's stdout and stderr, since those are files here.
        const rlimit size{static_cast<rlim_t>(limits.fileSizeLimit),
                          static_cast<rlim_t>(limits.fileSizeLimit)};
        if (setrlimit(RLIMIT_FSIZE, &size) != 0) _exit(126);
    }
    execve(argv[0], argv, envp);
    _exit(127);
}

// Waits for the child, killing it once the timeout has passed (0: no timeout), and acts once
// on what it says in `errPath`.
int waitWithTimeout(pid_t pid, double timeoutSeconds, bool& timedOut, const std::string& errPath,
                    const WhenItSays& when) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration<double>(timeoutSeconds);
    bool watching = !when.text.empty() && when.action;
    int status = 0;
    while (true) {
        // With no timeout and nothing left to watch for, waitpid simply blocks; otherwise the loop
        // looks every 5 ms.
        const bool poll = timeoutSeconds > 0 || watching;
        const pid_t done = waitpid(pid, &status, poll ? WNOHANG : 0);
        if (done == pid) return status;
        if (watching && readFile(errPath).find(when.text) != std::string::npos) {
            // Cleared first, so the action runs at most once. A child found to have ended has
            // already returned above, without it.
            watching = false;
            when.action();
        }
        if (done < 0) return -1;
        // `timedOut` also keeps the kill from being sent twice; the loop then goes on until
        // waitpid has collected the child.
        if (timeoutSeconds > 0 && Clock::now() >= deadline && !timedOut) {
            timedOut = true;
            kill(pid, SIGKILL);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

std::vector<std::string> dashlineWords(const std::vector<std::string>& args) {
    std::vector<std::string> argv = {
#ifdef DL_DASHLINE_EMULATOR
        DL_DASHLINE_EMULATOR,
#endif
        DL_DASHLINE_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    return argv;
}

}  // namespace

RunningDashline::RunningDashline(const std::vector<std::string>& args) {
    std::vector<std::string> argv = dashlineWords(args);
    std::vector<std::string> env =
        childEnvironment((std::filesystem::temp_directory_path() / "dl-running-data").string(), {});
    std::vector<char*> argp = pointersTo(argv), envp = pointersTo(env);
    int fds[2];
    // Close-on-exec keeps stray copies of the pipe out of started programs; the copy dup2 makes on
    // descriptor 2 stays open. If this fails, both members stay -1 and `waitForErr` returns false.
    if (pipe2(fds, O_CLOEXEC) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
        const int in = open("/dev/null", O_RDONLY);
        if (in < 0 || dup2(in, 0) < 0 || dup2(in, 1) < 0 || dup2(fds[1], 2) < 0) _exit(127);
        execve(argp[0], argp.data(), envp.data());
        _exit(127);
    }
    // While the parent held a write end, `waitForErr` would never see the pipe close.
    close(fds[1]);
    errPipe_ = fds[0];
}

RunningDashline::~RunningDashline() {
    kill();
    if (errPipe_ >= 0) close(errPipe_);
}

bool RunningDashline::waitForErr(const std::string& text) {
    char buffer[4096];
    // Searches everything read so far, so text split between two reads is found and text that came
    // earlier returns without reading.
    while (err_.find(text) == std::string::npos) {
        const ssize_t n = read(errPipe_, buffer, sizeof buffer);
        if (n <= 0) return false;
        err_.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
}

bool RunningDashline::kill() {
    // Passing -1 to the system's kill would signal every process it may reach; resetting `pid_`
    // below makes a second call harmless.
    if (pid_ <= 0) return false;
    int status = 0;
    // waitpid gives 0 only while the child still runs; if it has ended, this call already collects
    // it.
    const bool running = waitpid(pid_, &status, WNOHANG) == 0;
    if (running) {
        ::kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
    }
    pid_ = -1;
    return running;
}

ProcessOutcome runDashline(const std::vector<std::string>& args,
                           const std::vector<std::string>& extraEnvironment,
                           const ProcessLimits& limits, const WhenItSays& when) {
    TempFolder scratch;
    const std::string outPath = scratch.file("stdout"), errPath = scratch.file("stderr");
    std::vector<std::string> argv = dashlineWords(args);
    std::vector<std::string> env = childEnvironment(scratch.file("data"), extraEnvironment);
    std::vector<char*> argp = pointersTo(argv), envp = pointersTo(env);

    const auto started = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0)
        becomeDashline(argp.data(), envp.data(), outPath.c_str(), errPath.c_str(), limits);
    ProcessOutcome outcome;
    if (pid < 0) {
        outcome.err = std::string("cannot start ") + argv[0] + ": " + std::strerror(errno);
        return outcome;
    }
    const int status = waitWithTimeout(pid, limits.timeoutSeconds, outcome.timedOut, errPath, when);
    outcome.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // No status could be had: `code` stays -1 and the output stays empty.
    if (status == -1) return outcome;
    outcome.exited = WIFEXITED(status);
    outcome.code = outcome.exited ? WEXITSTATUS(status) : -1;
    // A run killed at the timeout ends up with `code` -1, `signal` SIGKILL and `timedOut` set.
    outcome.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    outcome.out = readFile(outPath);
    outcome.err = readFile(errPath);
    return outcome;
}

}  // namespace dl::test
