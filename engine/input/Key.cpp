/*
 * Converts between keys and their text names in both directions. Both lookups try the table of
 * named keys first, then work out letters and digits from their position in a string. The views
 * returned by keyName refer to string literals, so they stay valid for the whole run.
 */
#include "engine/input/Key.h"

#include <array>
#include <cctype>

namespace dl {
namespace {

struct NamedKey {
    std::string_view name;
    Key key;
};

// Where two names share a key, the first is its canonical name.
constexpr std::array<NamedKey, 10> kNamedKeys{{
    {"Left", Key::Left},
    {"Right", Key::Right},
    {"Up", Key::Up},
    {"Down", Key::Down},
    {"Space", Key::Space},
    {"Escape", Key::Escape},
    {"Back", Key::Escape},  // the phone's back key
    {"Return", Key::Return},
    {"Backspace", Key::Backspace},
    {"Tab", Key::Tab},
}};

// Positions here must match the enum: A to Z and Digit0 to Digit9 have to stay contiguous and in
// this order.
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kDigits = "0123456789";

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // tolower is undefined for negative values other than EOF, hence the cast from a possibly
        // signed char.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

Key offset(Key first, int by) {
    return static_cast<Key>(static_cast<int>(first) + by);
}

}  // namespace

std::optional<Key> keyFromName(std::string_view name) {
    for (const NamedKey& k : kNamedKeys)
        if (equalsIgnoringCase(k.name, name)) return k.key;
    if (name.size() != 1) return std::nullopt;
    char c = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    // For "p", c is 'P', found at 15, and Key::A plus 15 is Key::P.
    if (auto i = kLetters.find(c); i != std::string_view::npos)
        return offset(Key::A, static_cast<int>(i));
    if (auto i = kDigits.find(c); i != std::string_view::npos)
        return offset(Key::Digit0, static_cast<int>(i));
    return std::nullopt;
}

std::string_view keyName(Key key) {
    for (const NamedKey& k : kNamedKeys)
        if (k.key == key) return k.name;
    int i = static_cast<int>(key);
    if (key >= Key::A && key <= Key::Z)
        return kLetters.substr(static_cast<std::size_t>(i - static_cast<int>(Key::A)), 1);
    if (key >= Key::Digit0 && key <= Key::Digit9)
        return kDigits.substr(static_cast<std::size_t>(i - static_cast<int>(Key::Digit0)), 1);
    // Unknown and Count end here, as would a new key without a table row; keyFromName does not
    // accept this text.
    return "Unknown";
}

}  // namespace dl
