#include "app/CommandLine.h"

#include <charconv>
#include <cmath>

namespace dl {
namespace {

bool parseDouble(const std::string& s, double& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

bool parseUnsigned(const std::string& s, unsigned& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

bool parseSize(const std::string& s, int& w, int& h) {
    auto x = s.find('x');
    unsigned uw = 0, uh = 0;
    if (x == std::string::npos || !parseUnsigned(s.substr(0, x), uw) ||
        !parseUnsigned(s.substr(x + 1), uh))
        return false;
    if (uw < 16 || uh < 16 || uw > 16384 || uh > 16384) return false;
    w = static_cast<int>(uw);
    h = static_cast<int>(uh);
    return true;
}

// Reads one flag (and its value) at args[i]; returns an error text or "".
std::string readFlag(const std::vector<std::string>& args, std::size_t& i, RunOptions& o) {
    const std::string& flag = args[i];
    auto value = [&]() -> const std::string* {
        if (i + 1 >= args.size()) return nullptr;
        return &args[++i];
    };
    auto needs = [&](const char* what) { return flag + " needs " + what; };
    if (flag == "--headless") {
        o.headless = true;
    } else if (flag == "--report") {
        o.report = true;
    } else if (flag == "--autoplay") {
        o.autoplay = true;
    } else if (flag == "--android") {
        o.actAsAndroid = true;
    } else if (flag == "--scene") {
        const std::string* v = value();
        if (!v || v->empty()) return needs("a scene name");
        o.scene = *v;
    } else if (flag == "--seconds") {
        const std::string* v = value();
        // Bounded at about four months of simulated time: far beyond any run, but a frame
        // count that still fits.
        if (!v || !parseDouble(*v, o.seconds) || o.seconds < 0 || o.seconds > 1e7)
            return needs("a number of seconds from 0 to 10000000");
    } else if (flag == "--seed") {
        const std::string* v = value();
        unsigned s = 0;
        if (!v || !parseUnsigned(*v, s)) return needs("a whole number from 0 to 4294967295");
        o.seed = s;
    } else if (flag == "--prefs") {
        const std::string* v = value();
        if (!v || v->empty()) return needs("a file");
        o.prefsFile = *v;
    } else if (flag == "--size") {
        const std::string* v = value();
        if (!v || !parseSize(*v, o.width, o.height)) return needs("a size WxH such as 540x960");
    } else if (flag == "--render-scale") {
        const std::string* v = value();
        double scale = 0.0;
        if (!v || !parseDouble(*v, scale) || scale < 0.25 || scale > 1.0)
            return needs("a number from 0.25 to 1");
        o.renderScale = float(scale);
    } else if (flag == "--input") {
        const std::string* v = value();
        if (!v || v->empty()) return needs("a script file");
        o.inputScript = *v;
    } else if (flag == "--log") {
        const std::string* v = value();
        if (!v || v->empty()) return needs("a file");
        o.logFile = *v;
    } else if (flag == "--screenshot") {
        const std::string* v = value();
        if (!v || v->empty()) return needs("a file name");
        o.screenshotFile = *v;
    } else if (flag == "--at") {
        const std::string* v = value();
        if (!v || !parseDouble(*v, o.screenshotAt) || o.screenshotAt < 0)
            return needs("a number of seconds >= 0");
    } else {
        return "unknown option " + flag;
    }
    return "";
}

}  // namespace

ParsedCommandLine parseCommandLine(const std::vector<std::string>& args) {
    ParsedCommandLine parsed;
    if (!args.empty() && args[0] == "prefs") {
        parsed.mode = ParsedCommandLine::Mode::Prefs;
        parsed.prefsArgs.assign(args.begin() + 1, args.end());
        return parsed;
    }
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h") {
            parsed.mode = ParsedCommandLine::Mode::Help;
            return parsed;
        }
        parsed.error = readFlag(args, i, parsed.run);
        if (!parsed.error.empty()) return parsed;
    }
    if (!parsed.run.screenshotFile.empty() && parsed.run.screenshotAt < 0)
        parsed.error = "--screenshot needs --at SECONDS";
    else if (parsed.run.screenshotFile.empty() && parsed.run.screenshotAt >= 0)
        parsed.error = "--at needs --screenshot FILE";
    return parsed;
}

std::string usageText() {
    return "usage:\n"
           "  dashline [--headless] [--scene NAME] [--seconds S] [--seed N] [--prefs FILE]\n"
           "           [--size WxH] [--render-scale S] [--input SCRIPT] [--log FILE] [--report]\n"
           "           [--autoplay] [--android] [--screenshot FILE --at SECONDS]\n"
           "  dashline prefs dump|get KEY|set KEY int|float VALUE|clear [--prefs FILE]\n";
}

}  // namespace dl
