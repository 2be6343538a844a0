#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace dl::test {

struct ChildResult {
    bool exited = false;  // ended through _exit with `code`
    int code = -1;
    int signal = 0;  // or ended by this signal
};

// Runs `body` in a forked copy of this process; its return value becomes the exit code.
// _exit skips the parent's exit handlers (test reports, leak checks) in the child.
inline pid_t startChild(const std::function<int()>& body) {
    pid_t pid = fork();
    if (pid == 0) _exit(body());
    return pid;
}

inline ChildResult waitForChild(pid_t pid) {
    int status = 0;
    ChildResult result;
    if (pid <= 0 || waitpid(pid, &status, 0) != pid) return result;
    result.exited = WIFEXITED(status);
    result.code = result.exited ? WEXITSTATUS(status) : -1;
    result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return result;
}

inline ChildResult runInChild(const std::function<int()>& body) {
    return waitForChild(startChild(body));
}

}  // namespace dl::test
