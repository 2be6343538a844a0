#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace dl {

// The `--report` document. Each section adds its members; members keep the order they were
// added in, and the whole is printed once, at the end of the run.
using ReportJson = nlohmann::ordered_json;

// A measurement rounded to six significant digits, as the report prints positions, speeds and
// times. Not a finite number: 0 (JSON has no NaN or infinity).
double reportSixDigits(double v);

// The shortest decimal that reads back as the same float, as the report prints the run's
// distance and prices. Not a finite number: 0.
double reportFloat(float v);

// One line: `{"key": value, "key": [1, 2]}`. A number prints with as few digits as read back
// to its value (at least six significant ones before an exponent is used, as printf's %g).
// Text that is not valid UTF-8 prints with each bad byte replaced by U+FFFD, so a name read
// from anywhere cannot make the report invalid JSON.
std::string printReport(const ReportJson& document);

}  // namespace dl
