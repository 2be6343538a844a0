#include "engine/core/ReportJson.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/NumberText.h"

namespace dl {
namespace {

// Significant digits of the shortest text that reads back as `v`.
int shortestDigits(double v) {
    char buf[40];
    for (int digits = 1; digits < 17; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*e", digits - 1, v);
        if (std::strtod(buf, nullptr) == v) return digits;
    }
    return 17;
}

std::string floatText(double v) {
    if (!std::isfinite(v)) return "0";
    // With at least as many digits as the value needs, %g drops the trailing zeros again:
    // what is left is the shortest text, laid out as %.6g lays out a six-digit one.
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.*g", std::max(6, shortestDigits(v)), v);
    return buf;
}

std::string stringText(const std::string& text) {
    return ReportJson(text).dump(-1, ' ', false, ReportJson::error_handler_t::replace);
}

void print(const ReportJson& value, std::string& out) {
    switch (value.type()) {
        case ReportJson::value_t::object: {
            out += '{';
            const char* separator = "";
            for (const auto& member : value.items()) {
                out += separator;
                out += stringText(member.key());
                out += ": ";
                print(member.value(), out);
                separator = ", ";
            }
            out += '}';
            return;
        }
        case ReportJson::value_t::array: {
            out += '[';
            const char* separator = "";
            for (const ReportJson& element : value) {
                out += separator;
                print(element, out);
                separator = ", ";
            }
            out += ']';
            return;
        }
        case ReportJson::value_t::string:
            out += stringText(value.get_ref<const std::string&>());
            return;
        case ReportJson::value_t::number_float:
            out += floatText(value.get<double>());
            return;
        default:  // integers, booleans and null print as the library prints them
            out += value.dump();
            return;
    }
}

}  // namespace

double reportSixDigits(double v) {
    if (!std::isfinite(v)) return 0.0;
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return std::strtod(buf, nullptr);
}

double reportFloat(float v) {
    double d = 0.0;
    if (!std::isfinite(v) || !parseNumber(shortestText(v), d)) return 0.0;
    return d;
}

std::string printReport(const ReportJson& document) {
    std::string out;
    print(document, out);
    return out;
}

}  // namespace dl
