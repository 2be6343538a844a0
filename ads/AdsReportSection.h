#pragma once

#include "engine/core/ReportJson.h"

// The ads' part of the `--report` JSON, one member:
//   "ads": {"banner1": false, "banner2": true, "zentri_banner": false,
//           "interstitials_shown": 2, "videos_shown": 1, "full_screen_open": false}
// Banners: on the screen now; counts: full-screen ads shown since start. Without simulated
// networks (the game not acting as Android) nothing is ever shown.
void adsReportMember(dl::ReportJson& report);
