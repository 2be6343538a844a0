/*
 * Reads command-line arguments into the run options. The parser walks the list once, takes the
 * argument after each name it knows as that name's value, skips the rest, and stops at the first
 * bad value with a message in error. Values are stored as they are read, so a failed parse can
 * leave the options partly changed.
 */
#include "platform/sdl/SdlAppOptions.h"

#include <charconv>
#include <cstdlib>

namespace dl {
namespace {

// The whole text must be one integer in range: "12px", "+5" and an empty text fail, while "-5"
// passes, so callers check the sign.
bool parseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end;
}

bool parseSize(const std::string& text, int& w, int& h) {
    // Splits at the first x, so "1280x720" gives 1280 and 720, while "1x2x3" fails because "2x3"
    // is no integer.
    auto x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    return parseInt(text.substr(0, x), w) && parseInt(text.substr(x + 1), h) && w > 0 && h > 0 &&
           w <= 16384 && h <= 16384;
}

bool parseSeconds(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    // NaN fails the first comparison and infinity the last, so neither gets through.
    return end == text.c_str() + text.size() && out >= 0.0 && out < 1e6;
}

}  // namespace

bool SdlAppOptions::parse(const std::vector<std::string>& args, SdlAppOptions& o,
                          std::string& error) {
    bool atGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool known =
            a == "--size" || a == "--render-scale" || a == "--screenshot" || a == "--at";
        if (!known) continue;
        if (i + 1 >= args.size()) {
            error = a + " needs a value";
            return false;
        }
        const std::string& value = args[++i];
        if (a == "--size" && !parseSize(value, o.width, o.height)) {
            error = "--size wants WIDTHxHEIGHT in pixels, not \"" + value + "\"";
            return false;
        }
        if (a == "--render-scale") {
            double scale = 0.0;
            if (!parseSeconds(value, scale) || scale < 0.25 || scale > 1.0) {
                error = "--render-scale wants a number from 0.25 to 1, not \"" + value + "\"";
                return false;
            }
            o.renderScale = float(scale);
        }
        if (a == "--screenshot") {
            if (value.empty()) {
                error = "--screenshot needs a file name";
                return false;
            }
            o.screenshotPath = value;
        }
        if (a == "--at") {
            if (!parseSeconds(value, o.screenshotAt)) {
                error = "--at wants a number of seconds, not \"" + value + "\"";
                return false;
            }
            atGiven = true;
        }
    }
    // Checked after the loop, so --at may come before or after --screenshot.
    if (atGiven && o.screenshotPath.empty()) {
        error = "--at only makes sense with --screenshot FILE";
        return false;
    }
    return true;
}

}  // namespace dl
