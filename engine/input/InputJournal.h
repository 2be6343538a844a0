#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"

namespace dl {

// A record of the events a session applied, each stamped with the frame that applied it,
// written back out as an input script so that a session can be replayed headless:
//   input.setRecorder([&](const InputEvent& e) { journal.record(e); });
class InputJournal {
  public:
    void record(const InputEvent& event) { events_.push_back(event); }
    const std::vector<InputEvent>& events() const { return events_; }
    void clear() { events_.clear(); }

    // One script line per event, times written so that they read back exactly.
    std::string scriptText() const;
    static std::string scriptLine(const InputEvent& event);
    // Writes the header's lines as comments, then the script. False (and a log line) when the
    // file cannot be written.
    bool save(const std::string& path, std::string_view header = {}) const;

  private:
    std::vector<InputEvent> events_;
};

}  // namespace dl
