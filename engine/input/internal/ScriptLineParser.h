#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"

namespace dl {

// Reads one line of an input script into an event (see InputScript for the grammar).
class ScriptLineParser {
  public:
    // Empty result and no error for blank and comment lines.
    static std::optional<InputEvent> parse(std::string_view line, std::string& error);

  private:
    explicit ScriptLineParser(std::vector<std::string_view> tokens, std::string_view rest)
        : tokens_(std::move(tokens)), rest_(rest) {}

    std::optional<InputEvent> event(std::string& error);
    std::optional<InputEvent> key(std::string& error);
    std::optional<InputEvent> pointer(std::string& error);
    std::optional<InputEvent> touch(std::string& error);
    std::optional<InputEvent> click(std::string& error);
    std::optional<InputEvent> tilt(std::string& error);
    std::optional<InputEvent> screen(std::string& error);

    bool expectCount(std::size_t count, std::string_view usage, std::string& error) const;
    std::optional<InputEventType> phase(std::string_view word, bool finger,
                                        std::string& error) const;
    std::optional<float> number(std::size_t index, std::string_view what, std::string& error) const;
    // A whole number from `lowest` to the int maximum.
    std::optional<int> whole(std::size_t index, std::string_view what, int lowest,
                             std::string& error) const;

    std::vector<std::string_view> tokens_;
    std::string_view rest_;  // the line after the event word (a click's button name)
    double time_ = 0.0;
};

}  // namespace dl
