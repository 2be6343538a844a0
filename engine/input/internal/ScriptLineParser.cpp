/*
 * Turns one line of an input script, such as "1.5 touch 0 down 100 200", into a timed InputEvent
 * or an error message. The static parse drops the comment, cuts the line into words and builds a
 * short-lived parser, whose event method reads the time and hands over to the method for that kind
 * of event. Those methods check the word count before they index tokens_, then convert from left
 * to right, so the first bad word supplies the message. The words are views into the caller's
 * line, which must stay alive until parse returns.
 */
#include "engine/input/internal/ScriptLineParser.h"

#include <cmath>
#include <limits>

#include "engine/core/NumberText.h"
#include "engine/core/TextExcerpt.h"

namespace dl {
namespace {

constexpr std::string_view kSpace = " \t\r\n";

// Text of nothing but whitespace returns early, because substr throws when given npos as its
// start.
std::string_view trim(std::string_view s) {
    std::size_t first = s.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

// Trimming before each word means a run of spaces or tabs never produces an empty word.
std::vector<std::string_view> split(std::string_view s) {
    std::vector<std::string_view> out;
    while (!(s = trim(s)).empty()) {
        // The last word has no space after it, so the search gives npos; the clamp to the size
        // keeps remove_prefix within the view.
        std::size_t end = std::min(s.find_first_of(kSpace), s.size());
        out.push_back(s.substr(0, end));
        s.remove_prefix(end);
    }
    return out;
}

// Infinity and NaN are refused here because a NaN compares false with everything and would slip
// past the negative-time and float-range checks.
std::optional<double> toNumber(std::string_view text) {
    double value = 0.0;
    if (!parseNumber(text, value) || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string quoted(std::string_view s) {
    return quotedExcerpt(s);
}

}  // namespace

std::optional<InputEvent> ScriptLineParser::parse(std::string_view line, std::string& error) {
    error.clear();
    // The cut comes before the split, so a '#' anywhere starts a comment, even inside a click's
    // button name. With no '#', npos keeps the whole line.
    line = trim(line.substr(0, line.find('#')));
    if (line.empty()) return std::nullopt;
    std::vector<std::string_view> tokens = split(line);
    std::string_view rest;
    if (tokens.size() > 2) {
        // Each token points into line, so subtracting the data pointers gives its offset. In "2
        // click Play Again" the event word starts at 2 and is 5 long, so the rest begins at 7 and
        // trims to "Play Again", inner spacing kept.
        std::size_t eventEnd =
            static_cast<std::size_t>(tokens[1].data() - line.data()) + tokens[1].size();
        rest = trim(line.substr(eventEnd));
    }
    ScriptLineParser parser(std::move(tokens), rest);
    return parser.event(error);
}

std::optional<InputEvent> ScriptLineParser::event(std::string& error) {
    // The first token exists because parse has already returned for blank lines.
    std::optional<double> time = toNumber(tokens_[0]);
    if (!time) {
        error = "expected the time in seconds first, got " + quoted(tokens_[0]);
        return std::nullopt;
    }
    if (*time < 0.0) {
        error = "the time " + quoted(tokens_[0]) + " is negative";
        return std::nullopt;
    }
    time_ = *time;
    if (tokens_.size() < 2) {
        error = "nothing after the time (expected key, pointer, click, touch, tilt or screen)";
        return std::nullopt;
    }
    std::string_view kind = tokens_[1];
    std::optional<InputEvent> e;
    if (kind == "key")
        e = key(error);
    else if (kind == "pointer")
        e = pointer(error);
    else if (kind == "click")
        e = click(error);
    else if (kind == "touch")
        e = touch(error);
    else if (kind == "tilt")
        e = tilt(error);
    else if (kind == "screen")
        e = screen(error);
    else
        error =
            "unknown event " + quoted(kind) + " (use key, pointer, click, touch, tilt or screen)";
    // The time is stamped here once for every kind of event; a failed or unknown event leaves e
    // empty and passes through.
    if (e) e->time = time_;
    return e;
}

// The count includes the time and the event word. An exact match is what makes the callers' fixed
// token indices valid.
bool ScriptLineParser::expectCount(std::size_t count, std::string_view usage,
                                   std::string& error) const {
    if (tokens_.size() == count) return true;
    // The token at index count is the first surplus one: "1 key P down now" with a count of 4
    // reports "now".
    if (tokens_.size() > count)
        error = "unexpected " + quoted(tokens_[count]) + " after the event (expected '" +
                std::string(usage) + "')";
    else
        error = "incomplete event (expected '" + std::string(usage) + "')";
    return false;
}

std::optional<InputEventType> ScriptLineParser::phase(std::string_view word, bool finger,
                                                      std::string& error) const {
    if (word == "down") return finger ? InputEventType::TouchDown : InputEventType::PointerDown;
    if (word == "move") return finger ? InputEventType::TouchMove : InputEventType::PointerMove;
    if (word == "up") return finger ? InputEventType::TouchUp : InputEventType::PointerUp;
    error = "expected down, move or up, got " + quoted(word);
    return std::nullopt;
}

// The index must already be covered by expectCount. A finite double can still fail: 1e39 exceeds
// the float maximum of about 3.4e38.
std::optional<float> ScriptLineParser::number(std::size_t index, std::string_view what,
                                              std::string& error) const {
    std::optional<double> v = toNumber(tokens_[index]);
    if (!v) {
        error = "the " + std::string(what) + " " + quoted(tokens_[index]) + " is not a number";
        return std::nullopt;
    }
    // Converting a double beyond the float range is undefined.
    if (std::fabs(*v) > std::numeric_limits<float>::max()) {
        error = "the " + std::string(what) + " " + quoted(tokens_[index]) +
                " is beyond the range of a float";
        return std::nullopt;
    }
    return static_cast<float>(*v);
}

std::optional<int> ScriptLineParser::whole(std::size_t index, std::string_view what, int lowest,
                                           std::string& error) const {
    std::optional<double> v = toNumber(tokens_[index]);
    if (!v) {
        error = "the " + std::string(what) + " " + quoted(tokens_[index]) + " is not a number";
        return std::nullopt;
    }
    // Checked as a double: converting one beyond the int range is undefined.
    constexpr double kMost = std::numeric_limits<int>::max();
    // The int maximum is exact as a double, so 2147483647 passes and 2147483648 does not.
    if (*v > kMost) {
        error = "the " + std::string(what) + " " + quoted(tokens_[index]) +
                " is beyond the range of an int";
        return std::nullopt;
    }
    // 2.5 differs from its floor of 2 and is refused. The lower bound also keeps hugely negative
    // values away from the int conversion below.
    if (*v != std::floor(*v) || *v < lowest) {
        error = "the " + std::string(what) + " " + quoted(tokens_[index]) +
                " is not a whole number of at least " + std::to_string(lowest);
        return std::nullopt;
    }
    return static_cast<int>(*v);
}

std::optional<InputEvent> ScriptLineParser::key(std::string& error) {
    if (!expectCount(4, "AT key NAME down|up", error)) return std::nullopt;
    // Named keys match in any case, but the down or up that follows must be lower case.
    std::optional<Key> k = keyFromName(tokens_[2]);
    if (!k) {
        error = "unknown key " + quoted(tokens_[2]) +
                " (use Left, Right, Up, Down, Space, Escape, Back or a letter)";
        return std::nullopt;
    }
    if (tokens_[3] == "down") return InputEvent::keyDown(*k);
    if (tokens_[3] == "up") return InputEvent::keyUp(*k);
    error = "expected down or up after the key name, got " + quoted(tokens_[3]);
    return std::nullopt;
}

std::optional<InputEvent> ScriptLineParser::pointer(std::string& error) {
    if (!expectCount(5, "AT pointer down|move|up X Y", error)) return std::nullopt;
    auto type = phase(tokens_[2], false, error);
    if (!type) return std::nullopt;
    auto x = number(3, "x", error);
    if (!x) return std::nullopt;
    auto y = number(4, "y", error);
    if (!y) return std::nullopt;
    return InputEvent::pointer(*type, Vec2{*x, *y});
}

std::optional<InputEvent> ScriptLineParser::touch(std::string& error) {
    if (!expectCount(6, "AT touch ID down|move|up X Y", error)) return std::nullopt;
    // Finger ids start at 0, while the coordinates may be negative or fractional.
    auto id = whole(2, "finger id", 0, error);
    if (!id) return std::nullopt;
    auto type = phase(tokens_[3], true, error);
    if (!type) return std::nullopt;
    auto x = number(4, "x", error);
    if (!x) return std::nullopt;
    auto y = number(5, "y", error);
    if (!y) return std::nullopt;
    return InputEvent::touch(*type, *id, Vec2{*x, *y});
}

std::optional<InputEvent> ScriptLineParser::click(std::string& error) {
    // Only a minimum is checked, since a button name may span several words; a third token also
    // guarantees that rest_ is not empty.
    if (tokens_.size() < 3) {
        error = "click needs the name of a button object (expected 'AT click NAME')";
        return std::nullopt;
    }
    // The name is copied into a string of its own, as rest_ only views the caller's line.
    return InputEvent::click(std::string(rest_));
}

std::optional<InputEvent> ScriptLineParser::tilt(std::string& error) {
    if (!expectCount(5, "AT tilt X Y Z", error)) return std::nullopt;
    Vec3 g{0.f, 0.f, 0.f};
    for (int i = 0; i < 3; ++i) {
        // Tokens 2, 3 and 4 fill x, y and z in turn; one bad component rejects the whole event.
        auto v = number(static_cast<std::size_t>(2 + i), "acceleration", error);
        if (!v) return std::nullopt;
        g[i] = *v;
    }
    return InputEvent::accelerationOf(g);
}

std::optional<InputEvent> ScriptLineParser::screen(std::string& error) {
    if (!expectCount(4, "AT screen W H", error)) return std::nullopt;
    // A lowest value of 1 refuses a screen of zero width, and the height is held to the same rule.
    auto w = whole(2, "width", 1, error);
    if (!w) return std::nullopt;
    auto h = whole(3, "height", 1, error);
    if (!h) return std::nullopt;
    return InputEvent::screenSize(*w, *h);
}

}  // namespace dl
