/*
 * Turns recorded input events into the text that InputScript parses, one line per event with its
 * time first. save writes an optional commented header and then scriptText, which joins the result
 * of scriptLine for each event. Numbers go through exact so that a replay gets the same values.
 */
#include "engine/input/InputJournal.h"

#include <algorithm>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"

namespace dl {
namespace {

// The shortest text that reads back as the same number.
std::string exact(double v) {
    return shortestText(v);
}

// Widening to double loses nothing, so the text narrows back to the same float; the cost is extra
// digits, as 0.1f is not quite 0.1.
std::string exact(float v) {
    return exact(static_cast<double>(v));
}

std::string xy(Vec2 p) {
    return exact(p.x) + " " + exact(p.y);
}

const char* phaseWord(InputEventType type) {
    switch (type) {
        case InputEventType::PointerDown:
        case InputEventType::TouchDown:
            return "down";
        case InputEventType::PointerMove:
        case InputEventType::TouchMove:
            return "move";
        default:
            return "up";  // a cancelled finger replays as lifted
    }
}

}  // namespace

// A move of finger 2 to (10, 20) at 1.5 s becomes "1.5 touch 2 move 10 20".
std::string InputJournal::scriptLine(const InputEvent& e) {
    std::string at = exact(e.time) + " ";
    switch (e.type) {
        case InputEventType::KeyDown:
            return at + "key " + std::string(keyName(e.key)) + " down";
        case InputEventType::KeyUp:
            return at + "key " + std::string(keyName(e.key)) + " up";
        case InputEventType::PointerDown:
        case InputEventType::PointerMove:
        case InputEventType::PointerUp:
            return at + "pointer " + phaseWord(e.type) + " " + xy(e.position);
        case InputEventType::TouchDown:
        case InputEventType::TouchMove:
        case InputEventType::TouchUp:
        case InputEventType::TouchCancel:
            return at + "touch " + std::to_string(e.touchId) + " " + phaseWord(e.type) + " " +
                   xy(e.position);
        case InputEventType::Acceleration:
            return at + "tilt " + exact(e.acceleration.x) + " " + exact(e.acceleration.y) + " " +
                   exact(e.acceleration.z);
        case InputEventType::ScreenSize:
            return at + "screen " + std::to_string(e.width) + " " + std::to_string(e.height);
        case InputEventType::Click:
            return at + "click " + e.name;
    }
    // Reached only by a value outside the enum; the leading '#' makes a replay ignore the line.
    return "# unknown event";
}

std::string InputJournal::scriptText() const {
    std::string text;
    for (const InputEvent& e : events_) text += scriptLine(e) + "\n";
    return text;
}

bool InputJournal::save(const std::string& path, std::string_view header) const {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    // Puts "# " before each header line, so a line break cannot let header text be parsed as an
    // event. For "a\nb", end is 1 and then 3, start moves to 2 and then 4, and the loop stops. An
    // empty header writes nothing.
    for (std::size_t start = 0; file && start < header.size();) {
        const std::size_t end = std::min(header.find('\n', start), header.size());
        file << "# " << header.substr(start, end - start) << "\n";
        start = end + 1;
    }
    if (file) file << scriptText();
    if (file) return true;
    Log::line("could not write the input journal to " + path);
    return false;
}

}  // namespace dl
