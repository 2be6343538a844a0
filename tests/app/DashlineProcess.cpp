#include "tests/app/DashlineProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>

#include "tests/store/TempFolder.h"

extern char** environ;

namespace dl::test {
namespace {

bool sameName(const char* entry, const std::string& other) {
    const std::size_t n = other.find('=');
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
        if (!replaced) env.emplace_back(*e);
    }
    env.insert(env.end(), extra.begin(), extra.end());
    return env;
}

std::vector<char*> pointersTo(std::vector<std::string>& words) {
    std::vector<char*> p;
    for (auto& w : words) p.push_back(w.data());
    p.push_back(nullptr);
    return p;
}

}  // namespace

ProcessOutcome runDashline(const std::vector<std::string>& args,
                           const std::vector<std::string>& extraEnvironment) {
    TempFolder scratch;
    const std::string outPath = scratch.file("stdout"), errPath = scratch.file("stderr");
    std::vector<std::string> argv = {
#ifdef DL_DASHLINE_EMULATOR
        DL_DASHLINE_EMULATOR,
#endif
        DL_DASHLINE_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> env = childEnvironment(scratch.file("data"), extraEnvironment);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&files, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    pid_t pid = 0;
    std::vector<char*> argp = pointersTo(argv), envp = pointersTo(env);
    int failed = posix_spawn(&pid, argv[0].c_str(), &files, nullptr, argp.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);

    ProcessOutcome outcome;
    if (failed) {
        outcome.err = std::string("cannot start ") + argv[0] + ": " + std::strerror(failed);
        return outcome;
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return outcome;
    outcome.exited = WIFEXITED(status);
    outcome.code = outcome.exited ? WEXITSTATUS(status) : -1;
    outcome.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    outcome.out = readFile(outPath);
    outcome.err = readFile(errPath);
    return outcome;
}

}  // namespace dl::test
