/*
 * Loads a text script into a list of events sorted by time and feeds them to the input subsystem
 * as they fall due. load checks and reads the file, then parse builds the list, and poll moves
 * next_ forward through it, so each event is pushed once per parse.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/FileKind.h"
#include "engine/core/TextExcerpt.h"
#include "engine/input/InputSubsystem.h"
#include "engine/input/internal/ScriptLineParser.h"

namespace dl {
namespace {

// Reads the whole file, or nothing when it is larger than the limit (the file may grow while
// it is read).
bool readAtMost(std::ifstream& file, std::size_t limit, std::string& text) {
    // The last chunk usually falls short and fails the read, yet its bytes still count, hence the
    // gcount test. The limit is checked after each chunk, so text can overshoot it by at most one
    // 64 KiB buffer.
    char buffer[1 << 16];
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(file.gcount()));
        if (text.size() > limit) return false;
    }
    return !file.bad();
}

}  // namespace

std::string InputScriptError::describe() const {
    if (line <= 0) return "input script: " + message;
    return "input script line " + std::to_string(line) + ": " + message;
}

bool InputScript::parse(std::string_view text, InputScript& script, InputScriptError& error) {
    std::vector<InputEvent> events;
    int lineNumber = 0;
    while (!text.empty()) {
        std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        ++lineNumber;
        std::string message;
        std::optional<InputEvent> event = ScriptLineParser::parse(line, message);
        // A message means a bad line; no message and no event means there was nothing to run on
        // it. The caller's script is untouched until every line has parsed.
        if (!message.empty()) {
            error = {lineNumber, std::move(message)};
            return false;
        }
        if (!event) continue;
        event->sourceLine = lineNumber;
        events.push_back(std::move(*event));
    }
    // poll and endTime rely on this order. A stable sort keeps file order for equal times, such as
    // a press and a move in the same frame.
    std::stable_sort(events.begin(), events.end(),
                     [](const InputEvent& a, const InputEvent& b) { return a.time < b.time; });
    script.events_ = std::move(events);
    script.next_ = 0;
    return true;
}

bool InputScript::load(const std::string& path, InputScript& script, InputScriptError& error) {
    if (std::string kind = notAPlainFile(path); !kind.empty()) {
        error = {0, quotedPath(path) + " is " + kind + ", not a script"};
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    std::string text;
    if (!file) {
        error = {0, "cannot read " + quotedPath(path)};
        return false;
    }
    if (!readAtMost(file, kMaxBytes, text)) {
        error = {0, quotedPath(path) + (file.bad() ? " could not be read to its end"
                                                   : " is larger than " +
                                                         std::to_string(kMaxBytes >> 20) + " MiB")};
        return false;
    }
    return parse(text, script, error);
}

double InputScript::endTime() const {
    return events_.empty() ? 0.0 : events_.back().time;
}

void InputScript::poll(double now, InputSubsystem& input) {
    // Frame times are sums of float steps: allow for their rounding so that an event at
    // 1.0 s is due in the 60th frame of 1/60 s and not the 61st.
    constexpr double kTolerance = 1e-6;
    // Stops at the first event not yet due, so a long frame pushes several at once. At now =
    // 0.9999999 an event at 1.0 is already due, since now plus the tolerance is 1.0000009.
    while (next_ < events_.size() && events_[next_].time <= now + kTolerance)
        input.push(events_[next_++]);
}

}  // namespace dl
