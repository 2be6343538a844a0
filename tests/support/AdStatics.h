#pragma once

// The ad managers' statics back to a fresh process's value: no manager, and the full-screen
// ads not yet requested.
#include "ads/AdsManagerN.h"
#include "ads/FBADsManagertwo.h"

namespace dl::test {

inline void resetAdStatics() {
    FBADsManagertwo::Instance.reset();
    FBADsManagertwo::IsInitialized = false;
    AdsManagerN::Instance.reset();
}

}  // namespace dl::test
