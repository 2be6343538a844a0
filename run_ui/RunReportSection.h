#pragma once

#include <string>
#include <vector>

// The run's part of the `--report` JSON: `"run": {"distance", "multiplier", "coins"}`, `"screen"`
// (start, running, paused, continue, not-enough-coins or end: what the player sees) and
// `"continue_price"` (the continue last offered, 0 before any). Members without braces, read
// from the current overlay; none when the scene has no overlay.
std::vector<std::string> runReportMembers();

// What the player sees of the run, as named in the report.
std::string runScreenName();
