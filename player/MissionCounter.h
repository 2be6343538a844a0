#pragma once

#include <string_view>

#include "engine/store/Prefs.h"

// The mission counters count down the actions a level still needs; they may go below zero.
inline void lowerMissionCounter(std::string_view key) {
    dl::Prefs::setInt(key, dl::Prefs::getInt(key, 0) - 1);
}
