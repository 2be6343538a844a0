#pragma once

#include "engine/core/Behaviour.h"

// The character screen's not-enough-coins popup. It only marks the popup's panel: the
// character screen shows it, and the back key (or its "OKAY", which does the same) leaves it
// for the main menu.
class UnsufficentCoinsForPlayerselectionQLMT : public dl::Behaviour {};
