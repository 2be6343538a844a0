#pragma once

#include <optional>
#include <string_view>

namespace dl {

// The keys the game and its tools read. The device's back key arrives as Escape.
enum class Key {
    Unknown,
    Left,
    Right,
    Up,
    Down,
    Space,
    Escape,
    Return,
    Backspace,
    Tab,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Count
};

inline constexpr int kKeyCount = static_cast<int>(Key::Count);

// "Left", "Space", "Escape" (or "Back", the phone's back key), "Return", "Backspace", "Tab", a
// letter ("P" or "p") or a digit; the named keys match case-insensitively. Empty for anything
// else.
std::optional<Key> keyFromName(std::string_view name);
// The canonical name ("Left", "P", "7"); keyFromName(keyName(k)) == k for every real key.
std::string_view keyName(Key key);

}  // namespace dl
