/*
 * Sends each log line to stderr, to a file if one is open, and to a list in memory that lines()
 * and contains() read back. All of them share one static state object, made on first use, so
 * logging also works during static initialisation. Clearing the list leaves the file as it is.
 */
#include "engine/core/Log.h"

#include "engine/core/TextExcerpt.h"

namespace dl {
namespace {

struct LogState {
    std::vector<std::string> lines;
    std::size_t limit = 100000;
    bool echo = true;
    std::FILE* file = nullptr;
};

LogState& state() {
    static LogState s;
    return s;
}

}  // namespace

void Log::line(std::string_view text) {
    LogState& s = state();
    if (s.echo) {
        std::fwrite(text.data(), 1, text.size(), stderr);
        std::fputc('\n', stderr);
    }
    if (s.file) {
        std::fwrite(text.data(), 1, text.size(), s.file);
        std::fputc('\n', s.file);
        std::fflush(s.file);
    }
    if (s.lines.size() >= s.limit) {
        // Drop the older half at once so trimming stays amortised O(1) per line.
        s.lines.erase(s.lines.begin(), s.lines.begin() + static_cast<long>(s.limit / 2));
    }
    s.lines.emplace_back(text);
}

const std::vector<std::string>& Log::lines() {
    return state().lines;
}

bool Log::contains(std::string_view text) {
    for (const auto& l : state().lines)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

void Log::clear() {
    state().lines.clear();
}

void Log::setEcho(bool toStderr) {
    state().echo = toStderr;
}

bool Log::openFile(const std::string& path) {
    // The earlier file is closed first, so a failed open leaves no file logging at all. Mode "w"
    // empties an existing file.
    closeFile();
    state().file = std::fopen(path.c_str(), "w");
    if (!state().file) {
        std::fputs(("dashline: cannot open log file " + quotedPath(path) + "\n").c_str(), stderr);
        return false;
    }
    return true;
}

void Log::closeFile() {
    if (state().file) std::fclose(state().file);
    state().file = nullptr;
}

void Log::setMemoryLimit(std::size_t maxLines) {
    // With a limit of 1, limit / 2 in line() would be 0 and a full list would lose nothing, hence
    // the minimum of 2.
    state().limit = maxLines < 2 ? 2 : maxLines;
}

}  // namespace dl
