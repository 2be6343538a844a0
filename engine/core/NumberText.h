#pragma once

#include <string>
#include <string_view>

namespace dl {

// Floating-point numbers to and from text, the same on every platform the game runs on. The
// standard's floating-point to_chars and from_chars are what this replaces: the libc++ of
// the browser build and of the Android NDK lack them. The text is the standard's: the
// shortest that reads back as the same value, fixed or scientific, whichever is shorter
// (fixed on a tie), "-0", "inf", "-inf" and "nan" as they are.

std::string shortestText(double value);
// The shortest for a float: 0.1f is "0.1", not the digits of its double.
std::string shortestText(float value);

// The whole of `text` as a number, in the standard's syntax: an optional '-', decimal digits
// with an optional point and exponent, or inf / nan. No leading space, '+' or hexadecimal;
// false for anything else and for values out of the type's range.
bool parseNumber(std::string_view text, double& value);
bool parseNumber(std::string_view text, float& value);

}  // namespace dl
