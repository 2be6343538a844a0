#include "engine/core/TextExcerpt.h"

namespace dl {
namespace {

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence of a printable character that starts text,
// or 0 when its first byte has to be escaped. C1 controls (U+0080 to U+009F) count as
// controls.
std::size_t printableSequence(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead >= 0x20 && lead < 0x7F) return 1;
    std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                         : lead >= 0xE0 && lead <= 0xEF ? 3
                         : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                        : 0;
    if (length == 0 || text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i)
        if (!isContinuation(byte(i))) return 0;
    const unsigned char second = byte(1);
    if (lead == 0xC2 && second < 0xA0) return 0;  // C1 controls
    if (lead == 0xE0 && second < 0xA0) return 0;  // overlong
    if (lead == 0xED && second > 0x9F) return 0;  // surrogates
    if (lead == 0xF0 && second < 0x90) return 0;  // overlong
    if (lead == 0xF4 && second > 0x8F) return 0;  // beyond U+10FFFF
    return length;
}

void appendEscaped(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    while (!text.empty()) {
        const auto c = static_cast<unsigned char>(text[0]);
        std::size_t length = printableSequence(text);
        if (c == '\'' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (length > 0) {
            out.append(text.substr(0, length));
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\0') {
            out += "\\0";
        } else {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
        text.remove_prefix(length > 0 ? length : 1);
    }
}

// Moves a cut at `at` forward past continuation bytes, so that no character is split.
std::size_t characterStart(std::string_view text, std::size_t at) {
    for (int step = 0; step < 3 && at < text.size() && isContinuation(text[at]); ++step) ++at;
    return at;
}

}  // namespace

std::string quotedExcerpt(std::string_view text, std::size_t limit) {
    std::string out = "'";
    if (text.size() <= limit) {
        appendEscaped(out, text);
        return out + "'";
    }
    const std::size_t half = limit / 2;
    appendEscaped(out, text.substr(0, characterStart(text, half)));
    out += "...";
    appendEscaped(out, text.substr(characterStart(text, text.size() - half)));
    return out + "' (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace dl
