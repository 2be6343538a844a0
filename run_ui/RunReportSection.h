#pragma once

#include <string>

#include "engine/core/ReportJson.h"

// The run's part of the `--report` JSON: `"run": {"distance", "multiplier", "coins"}`, `"screen"`
// (start, running, paused, continue, not-enough-coins or end: what the player sees) and
// `"continue_price"` (the continue last offered, 0 before any), read from the current overlay;
// none when the scene has no overlay.
void runReportMembers(dl::ReportJson& report);

// What the player sees of the run, as named in the report.
std::string runScreenName();
