/*
 * Turns the words after the program's name into a ParsedCommandLine, and turns options back into
 * text for the usage and for a replay command. parseCommandLine walks the words and hands them to
 * readOption, which finds the matching row in kOptions and lets that row's function check the
 * value and store it in RunOptions. The first error ends the walk, so a result with an error may
 * hold half-filled options. Rules that span two options are checked after the last word, which
 * leaves the order of options free.
 */
#include "app/CommandLine.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/core/NumberText.h"
#include "engine/core/TextExcerpt.h"

namespace dl {
namespace {

// The finite test backs up the callers' range checks: a NaN compares false both ways and would
// slip through `rate < 0 || rate > 1`, and --at has no upper bound to stop an infinity.
bool parseDouble(const std::string& s, double& out) {
    return parseNumber(s, out) && std::isfinite(out);
}

// The whole text must be digits: from_chars takes no sign or leading space for an unsigned, and
// the end test refuses leftovers such as the x in "12x". A number too large fails through ec. With
// "12x", out has already become 12, so callers parse into a local and store it only on success.
bool parseUnsigned(const std::string& s, unsigned& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

// The shortest text that reads back as the same number.
std::string shortest(double v) {
    return shortestText(v);
}

// A word as a POSIX shell reads it back: quoted unless it is plainly safe.
std::string shellWord(const std::string& word) {
    const bool plain = !word.empty() && word.find_first_not_of(
                                            "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                            "0123456789_-+=./,:@%") == std::string::npos;
    if (plain) return word;
    std::string quoted = "'";
    // Inside single quotes a shell reads everything literally except the quote itself, so each one
    // closes the quoting, adds an escaped quote and opens it again: it's becomes 'it'\''s'. An
    // empty word comes out as '', which keeps it a word of its own.
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

bool parseSize(const std::string& s, int& w, int& h) {
    auto x = s.find('x');
    unsigned uw = 0, uh = 0;
    // "540x960" splits at index 3 into "540" and "960". A missing side gives an empty text and a
    // second x stays in the right part; parseUnsigned refuses both. w and h are written only when
    // every check has passed.
    if (x == std::string::npos || !parseUnsigned(s.substr(0, x), uw) ||
        !parseUnsigned(s.substr(x + 1), uh))
        return false;
    if (uw < 16 || uh < 16 || uw > 16384 || uh > 16384) return false;
    w = static_cast<int>(uw);
    h = static_cast<int>(uh);
    return true;
}

// One option: its flag, the name of its value in the usage (empty for a switch), what the
// value must be (for messages), and how it is stored; apply returns false for a value it
// cannot use. An option is added by adding a row.
struct Option {
    std::string_view flag;
    std::string_view value;
    std::string_view needs;
    bool (*apply)(const std::string& value, RunOptions& o);
};

// The usage lists the rows in this order. A row may write to RunOptions before it refuses a value,
// because the error ends the parsing.
constexpr std::array kOptions = {
    Option{"--headless", "", "",
           [](const std::string&, RunOptions& o) {
               o.headless = true;
               return true;
           }},
    Option{"--scene", "NAME", "a scene name",
           [](const std::string& v, RunOptions& o) {
               o.scene = v;
               return !v.empty();
           }},
    // Bounded at about four months of simulated time: far beyond any run, but a frame count
    // that still fits.
    Option{"--seconds", "S", "a number of seconds from 0 to 10000000",
           [](const std::string& v, RunOptions& o) {
               return parseDouble(v, o.seconds) && o.seconds >= 0 && o.seconds <= 1e7;
           }},
    Option{"--seed", "N", "a whole number from 0 to 4294967295",
           [](const std::string& v, RunOptions& o) {
               unsigned s = 0;
               if (!parseUnsigned(v, s)) return false;
               // Set only when the option is given, so 0 is a real seed and differs from none, for
               // which GameRuntime draws a fresh one.
               o.seed = s;
               return true;
           }},
    Option{"--prefs", "FILE", "a file",
           [](const std::string& v, RunOptions& o) {
               o.prefsFile = v;
               return !v.empty();
           }},
    Option{"--size", "WxH", "a size WxH such as 540x960",
           [](const std::string& v, RunOptions& o) { return parseSize(v, o.width, o.height); }},
    Option{"--render-scale", "S", "a number from 0.25 to 1",
           [](const std::string& v, RunOptions& o) {
               double scale = 0.0;
               // The range is tested on the double, before narrowing to float could round a value
               // just above 1 down to the limit.
               if (!parseDouble(v, scale) || scale < 0.25 || scale > 1.0) return false;
               o.renderScale = static_cast<float>(scale);
               return true;
           }},
    Option{"--quality", "TIER", "auto, low or high",
           [](const std::string& v, RunOptions& o) {
               if (v == "auto") {
                   // Back to unset, so that in `--quality low --quality auto` the later word wins.
                   o.quality.reset();
                   return true;
               }
               o.quality = quality::tierNamed(v);
               return o.quality.has_value();
           }},
    // Smoothed edges cost little on a phone's tiled GPU but double the fill of a software
    // renderer: 0 turns them off.
    Option{"--multisample", "N", "0, 2, 4 or 8",
           [](const std::string& v, RunOptions& o) {
               unsigned samples = 0;
               if (!parseUnsigned(v, samples) || (samples != 0 && samples != 2 && samples != 4 &&
                                                  samples != 8))
                   return false;
               o.multisamples = static_cast<int>(samples);
               return true;
           }},
    Option{"--input", "SCRIPT", "a script file",
           [](const std::string& v, RunOptions& o) {
               o.inputScript = v;
               return !v.empty();
           }},
    Option{"--record", "FILE", "a file",
           [](const std::string& v, RunOptions& o) {
               o.recordFile = v;
               return !v.empty();
           }},
    Option{"--log", "FILE", "a file",
           [](const std::string& v, RunOptions& o) {
               o.logFile = v;
               return !v.empty();
           }},
    Option{"--fixed-frames", "", "",
           [](const std::string&, RunOptions& o) {
               o.fixedFrames = true;
               return true;
           }},
    Option{"--report", "", "",
           [](const std::string&, RunOptions& o) {
               o.report = true;
               return true;
           }},
    Option{"--autoplay", "", "",
           [](const std::string&, RunOptions& o) {
               o.autoplay = true;
               return true;
           }},
    Option{"--autoplay-pay", "at-once|random", "at-once or random",
           [](const std::string& v, RunOptions& o) {
               // Choosing how the bot pays also turns the bot on, so --autoplay need not be given
               // as well.
               o.autoplay = true;
               o.autoplayPaysAtRandom = v == "random";
               return v == "at-once" || v == "random";
           }},
    Option{"--android", "", "",
           [](const std::string&, RunOptions& o) {
               o.actAsAndroid = true;
               return true;
           }},
    Option{"--ads-fail-rate", "P", "a rate from 0 to 1",
           [](const std::string& v, RunOptions& o) {
               double rate = 0;
               if (!parseDouble(v, rate) || rate < 0 || rate > 1) return false;
               o.adsFailRate = rate;
               return true;
           }},
    Option{"--ads-delay", "S", "a number of seconds from 0 to 3600",
           [](const std::string& v, RunOptions& o) {
               double delay = 0;
               if (!parseDouble(v, delay) || delay < 0 || delay > 3600) return false;
               o.adsDelay = delay;
               return true;
           }},
    Option{"--screenshot", "FILE", "a file name",
           [](const std::string& v, RunOptions& o) {
               o.screenshotFile = v;
               return !v.empty();
           }},
    Option{"--at", "SECONDS", "a number of seconds >= 0",
           [](const std::string& v, RunOptions& o) {
               // 0 is a valid moment. checkCombinations takes a negative screenshotAt to mean that
               // --at was not given.
               return parseDouble(v, o.screenshotAt) && o.screenshotAt >= 0;
           }},
};

// Only an exact match counts, so `--seed=5` is unknown. The pointer leads into the constant table
// and stays valid; nullptr means there is no such flag.
const Option* findOption(std::string_view flag) {
    for (const Option& option : kOptions)
        if (option.flag == flag) return &option;
    return nullptr;
}

// Reads the option at args[i] and its value; returns an error text or "".
std::string readOption(const std::vector<std::string>& args, std::size_t& i, RunOptions& o) {
    const std::string& word = args[i];
    const Option* option = findOption(word);
    if (!option) {
        if (word.rfind("-", 0) != 0)
            return "unexpected " + quotedExcerpt(word) + " (options start with --)";
        return "unknown option " + quotedExcerpt(word);
    }
    const std::string flag(option->flag);
    if (option->value.empty()) {
        option->apply("", o);
        return "";
    }
    if (i + 1 >= args.size()) return flag + " needs " + std::string(option->needs);
    // Moves the caller's index onto the value, so that its loop goes on with the word after it.
    const std::string& value = args[++i];
    // A value is never an option: `--prefs --headless` is a forgotten file name.
    if (value.rfind("--", 0) == 0)
        return flag + " needs " + std::string(option->needs) + ", not the option " +
               quotedExcerpt(value);
    // A value with a single dash passes the check above, so `--at -1` gets as far as its own row
    // and is refused there by the range.
    if (!option->apply(value, o))
        return flag + " needs " + std::string(option->needs) + ", not " + quotedExcerpt(value);
    return "";
}

std::string checkCombinations(const RunOptions& o) {
    if (!o.screenshotFile.empty() && o.screenshotAt < 0) return "--screenshot needs --at SECONDS";
    if (o.screenshotFile.empty() && o.screenshotAt >= 0) return "--at needs --screenshot FILE";
    if (!o.screenshotFile.empty() && o.headless)
        return "--screenshot needs a window; it cannot be used with --headless";
    return "";
}

}  // namespace

ParsedCommandLine parseCommandLine(const std::vector<std::string>& args) {
    ParsedCommandLine parsed;
    // The word switches modes only in first place; later on it is refused as unexpected. What
    // follows it is passed on unread, and run keeps its defaults.
    if (!args.empty() && args[0] == "prefs") {
        parsed.mode = ParsedCommandLine::Mode::Prefs;
        parsed.prefsArgs.assign(args.begin() + 1, args.end());
        return parsed;
    }
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Words are taken in order, so a bad option before --help is reported instead of the help,
        // and words after it are not looked at. A --help standing where a value is due is refused
        // by readOption.
        if (args[i] == "--help" || args[i] == "-h") {
            parsed.mode = ParsedCommandLine::Mode::Help;
            return parsed;
        }
        parsed.error = readOption(args, i, parsed.run);
        if (!parsed.error.empty()) return parsed;
    }
    parsed.error = checkCombinations(parsed.run);
    return parsed;
}

std::string replayCommand(const RunOptions& o, unsigned seed, long long frames,
                          const std::string& recording) {
    // Three decimals of a second are well within a frame, for runs of up to a few days.
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.3f", static_cast<double>(frames) / 60.0);
    std::string length = seconds;
    // Drops trailing zeros, then a bare point: 90 frames give "1.500" and then "1.5", 600 give
    // "10.000", "10." and "10". The point is always printed, so it shields the zeros of the whole
    // part.
    length.erase(length.find_last_not_of('0') + 1);
    if (length.back() == '.') length.pop_back();

    std::string command = "dashline --headless --seed " + std::to_string(seed);
    if (!o.scene.empty()) command += " --scene " + shellWord(o.scene);
    command += " --size " + std::to_string(o.width) + "x" + std::to_string(o.height);
    if (o.actAsAndroid) command += " --android";
    // Tests whether the option was set, not its value, so a rate of 0 is written out too and still
    // overrides the store's setting in the replay.
    if (o.adsFailRate) command += " --ads-fail-rate " + shortest(*o.adsFailRate);
    if (o.adsDelay) command += " --ads-delay " + shortest(*o.adsDelay);
    return command + " --seconds " + length + " --input " + shellWord(recording);
}

std::string usageText() {
    std::string line = "  dashline";
    std::string usage = "usage:\n";
    for (const Option& option : kOptions) {
        std::string item = " [";
        item += option.flag;
        if (!option.value.empty()) {
            item += ' ';
            item += option.value;
        }
        item += "]";
        // The item brings its own leading space, so a line holds at most 92 characters. The ten
        // spaces that start the next line match the width of "  dashline", which lines the options
        // up.
        if (line.size() + item.size() > 92) {
            usage += line + "\n";
            line = "          ";
        }
        line += item;
    }
    return usage + line + "\n" +
           "  dashline prefs dump|get KEY|set KEY int|float VALUE|clear [--prefs FILE]\n";
}

}  // namespace dl
