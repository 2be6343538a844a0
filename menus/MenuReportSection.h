#pragma once

#include "engine/core/ReportJson.h"

// The menus' part of the `--report` JSON. While the menu scene is loaded: `"menu_screen"` (the
// current screen's name, or its number where it has none), `"wallet"` (the spendable balance),
// `"character"` (`{"index", "name", "owned"}` of the character screen's choice) and
// `"upgrades"` (`{"magnet", "multiplier", "fly", "jump"}`, the upgrade levels, 0 to 4).
// Always: `"missions"`, the current level and its three tasks as the missions panel shows
// them, `{"level", "tasks": [{"label", "count", "done"}]}`: level 0 with the first level's
// tasks at their starts before the missions are set up, and 11 with the tenth level's once
// all ten are done.
void menuReportMembers(dl::ReportJson& report);
