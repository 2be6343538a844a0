/*
 * Ties each button of the test panel to one manager operation by handing its member pointer to the
 * AdCalls functions that skip the platform check. Handlers ending in Z go to the secondary manager
 * and the others to the primary one. No state is kept here, so what a press does depends on the
 * manager's own state.
 */
#include "ads/testttttt.h"

#include "ads/AdCalls.h"
#include "ads/AdsManagerN.h"
#include "ads/FBADsManagertwo.h"

using AdCalls::callPrimary;
using AdCalls::callSecondary;

void testttttt::Showbanner1() {
    callPrimary(&FBADsManagertwo::LoadBanner);
}
void testttttt::Hidebanner1() {
    callPrimary(&FBADsManagertwo::HideBanner);
}
void testttttt::Showbanner2() {
    callPrimary(&FBADsManagertwo::LoadBanner2);
}
void testttttt::Hidebanner2() {
    callPrimary(&FBADsManagertwo::HideBanner2);
}
void testttttt::ShowIntersFB() {
    // With nothing loaded, a press only requests the ad; a press after it has loaded shows it.
    callPrimary(&FBADsManagertwo::ShowInterstitial);
}
void testttttt::ShowRewardFB() {
    callPrimary(&FBADsManagertwo::ShowRewardedVideo);
}
void testttttt::Showbanner1Z() {
    callSecondary(&AdsManagerN::showZentriBanner);
}
void testttttt::Hidebanner1Z() {
    callSecondary(&AdsManagerN::HideZentriBanner);
}
void testttttt::ShowVideoZ() {
    callSecondary(&AdsManagerN::showZentri);
}
void testttttt::ShowInters1Z() {
    callSecondary(&AdsManagerN::showZentriInterstitial);
}
void testttttt::ShowInters2Z() {
    callSecondary(&AdsManagerN::showZentriInterstitial2);
}
void testttttt::ShowRewardZ() {
    callSecondary(&AdsManagerN::ShowRewardedZentriADS);
}
