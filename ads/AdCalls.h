#pragma once

class AdsManagerN;
class FBADsManagertwo;

// How code calls the ad managers' operations. A manager that does not exist is skipped and the
// caller goes on as usual.
namespace AdCalls {

// The game's ad points: only when the game runs on Android.
//   AdCalls::primary(&FBADsManagertwo::LoadBanner2);
void primary(void (FBADsManagertwo::*operation)());
void secondary(void (AdsManagerN::*operation)());

// On any platform (the ad test panel).
void callPrimary(void (FBADsManagertwo::*operation)());
void callSecondary(void (AdsManagerN::*operation)());

}  // namespace AdCalls
