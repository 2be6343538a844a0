#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/InputSource.h"

namespace dl {

// Where a script did not parse: the 1-based line and what was wrong with it.
struct InputScriptError {
    int line = 0;  // 0 when the file could not be read at all
    std::string message;
    // "input script line 3: unknown key 'Jump' (use Left, Right, Up, Down, Space, Escape, Back
    // or a letter)"
    std::string describe() const;
};

// The headless input source: timed events from a text file, one per line; blank lines and
// everything after '#' are ignored. AT is unscaled seconds since the start.
//   AT key NAME down|up           NAME: Left, Right, Up, Down, Space, Escape, Back (the
//                                 phone's back key, the same as Escape), Return, a letter
//                                 or a digit
//   AT pointer down|move|up X Y   pixels, origin bottom left
//   AT click NAME                 press, and a frame later release, the active button NAME
//   AT touch ID down|move|up X Y  a finger (ID a whole number)
//   AT tilt X Y Z                 accelerometer reading in g
//   AT screen W H                 the screen size in pixels
// Lines may come in any order of time; events of equal time keep the file's order.
class InputScript final : public InputSource {
  public:
    static bool parse(std::string_view text, InputScript& script, InputScriptError& error);
    // A folder, or a file larger than kMaxBytes (a recorded session is a few megabytes), is
    // refused rather than read as an empty or an endless script.
    static bool load(const std::string& path, InputScript& script, InputScriptError& error);
    static constexpr std::size_t kMaxBytes = std::size_t{16} << 20;

    const std::vector<InputEvent>& events() const { return events_; }
    // Time of the last event, 0 for an empty script.
    double endTime() const;
    bool finished() const { return next_ >= events_.size(); }

    void poll(double now, InputSubsystem& input) override;

  private:
    std::vector<InputEvent> events_;
    std::size_t next_ = 0;
};

}  // namespace dl
