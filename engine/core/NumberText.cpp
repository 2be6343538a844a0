#include "engine/core/NumberText.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <type_traits>

namespace dl {
namespace {

// The decimal digits (no point) and the power of ten of the first one.
struct Digits {
    std::string digits;
    int exponent = 0;
};

// printf's correctly rounded digits at `precision` significant digits: the closest decimal of
// that length, so the first length whose digits read back as the value is the shortest.
Digits digitsOf(double magnitude, int precision) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, magnitude);
    Digits d;
    const char* p = buffer;
    for (; *p != 'e'; ++p)
        if (*p != '.') d.digits += *p;
    d.exponent = std::atoi(p + 1);
    return d;
}

template <class Number>
Number readBack(const std::string& text) {
    if constexpr (std::is_same_v<Number, float>)
        return std::strtof(text.c_str(), nullptr);
    else
        return std::strtod(text.c_str(), nullptr);
}

template <class Number>
Digits shortestDigits(Number magnitude) {
    const int most = std::numeric_limits<Number>::max_digits10;
    for (int precision = 1; precision < most; ++precision) {
        Digits d = digitsOf(double(magnitude), precision);
        const std::string back =
            d.digits.substr(0, 1) + "." + d.digits.substr(1) + "e" + std::to_string(d.exponent);
        if (readBack<Number>(back) == magnitude) return d;
    }
    return digitsOf(double(magnitude), most);
}

std::string scientific(const Digits& d) {
    std::string text = d.digits.substr(0, 1);
    if (d.digits.size() > 1) text.append(".").append(d.digits, 1);
    const int e = std::abs(d.exponent);
    text += d.exponent < 0 ? "e-" : "e+";
    if (e < 10) text += '0';
    return text + std::to_string(e);
}

// A whole number past its shortest digits is written out exactly, as the standard does
// (3183440640, not 3183440600): the same length, so the choice of form stays the same.
std::string fixed(const Digits& d, double magnitude) {
    const int count = int(d.digits.size());
    if (d.exponent < 0)
        return std::string("0.").append(std::size_t(-d.exponent - 1), '0').append(d.digits);
    if (count <= d.exponent + 1) {
        char buffer[400];
        std::snprintf(buffer, sizeof buffer, "%.0f", magnitude);
        return buffer;
    }
    return d.digits.substr(0, std::size_t(d.exponent + 1)) + "." +
           d.digits.substr(std::size_t(d.exponent + 1));
}

template <class Number>
std::string shortest(Number value) {
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isnan(value)) return sign + "nan";
    if (std::isinf(value)) return sign + "inf";
    if (value == 0) return sign + "0";
    const Digits d = shortestDigits(std::fabs(value));
    std::string f = fixed(d, double(std::fabs(value))), s = scientific(d);
    return sign + (s.size() < f.size() ? s : f);
}

bool plainSyntax(std::string_view text) {
    std::size_t at = !text.empty() && text[0] == '-' ? 1 : 0;
    if (at == text.size()) return false;
    const char first = text[at];
    const bool digitOrPoint = (first >= '0' && first <= '9') || first == '.';
    const bool word = first == 'i' || first == 'I' || first == 'n' || first == 'N';
    if (!digitOrPoint && !word) return false;                       // space, '+', another sign
    return text.find_first_of("xX", at) == std::string_view::npos;  // no hexadecimal
}

// Read straight to the wanted type: through a double first, a float could round twice.
template <class Number>
bool parse(std::string_view text, Number& value) {
    if (!plainSyntax(text)) return false;
    const std::string copy(text);  // strtod needs the end marked
    char* end = nullptr;
    errno = 0;
    Number read;
    if constexpr (std::is_same_v<Number, float>)
        read = std::strtof(copy.c_str(), &end);
    else
        read = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size()) return false;
    if (errno == ERANGE && (std::isinf(read) || read == 0)) return false;  // out of range
    value = read;
    return true;
}

}  // namespace

std::string shortestText(double value) {
    return shortest(value);
}

std::string shortestText(float value) {
    return shortest(value);
}

bool parseNumber(std::string_view text, double& value) {
    return parse(text, value);
}

bool parseNumber(std::string_view text, float& value) {
    return parse(text, value);
}

}  // namespace dl
