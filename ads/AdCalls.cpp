/*
 * Turns a member-function pointer into a call on the manager that Instance holds at that moment.
 * The Android-only pair checks the platform and then goes through the other pair, which does the
 * null test.
 */
#include "ads/AdCalls.h"

#include "ads/AdsManagerN.h"
#include "ads/FBADsManagertwo.h"
#include "engine/platform/Platform.h"

namespace AdCalls {

void callPrimary(void (FBADsManagertwo::*operation)()) {
    if (FBADsManagertwo* m = FBADsManagertwo::Instance.get()) (m->*operation)();
}

void callSecondary(void (AdsManagerN::*operation)()) {
    if (AdsManagerN* m = AdsManagerN::Instance.get()) (m->*operation)();
}

void primary(void (FBADsManagertwo::*operation)()) {
    if (dl::Platform::isAndroid()) callPrimary(operation);
}

void secondary(void (AdsManagerN::*operation)()) {
    if (dl::Platform::isAndroid()) callSecondary(operation);
}

}  // namespace AdCalls
