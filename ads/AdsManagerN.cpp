/*
 * Asks the secondary network whether a placement is ready and shows it in the same call, keeping
 * no ad state of its own. onCreate publishes the instance that AdCalls looks up. onStart hands
 * _zentriid to the network, so that field has to be filled before onStart runs. The rewarded
 * placement alone passes a callback, which brings its result back to HandleShowResult.
 */
#include "ads/AdsManagerN.h"

#include "engine/ads/AdNetworks.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace {

dl::SecondaryAdNetwork& network() {
    return dl::AdNetworks::secondary();
}

}  // namespace

void AdsManagerN::onCreate() {
    Instance = this;
    object().keepAcrossSceneLoads();
}

void AdsManagerN::onStart() {
    dl::Time::setTimeScale(1.f);
    // The initialised state belongs to the network, not to this manager: a second manager finds it
    // done and skips it.
    if (!network().isInitialized()) network().initialize(_zentriid);
}

void AdsManagerN::showIfReady(const char* placement) {
    if (network().isReady(placement)) network().show(placement);
}

void AdsManagerN::ShowZentriADS() {
    if (network().isReady()) network().show();
}

void AdsManagerN::showZentri() {
    showIfReady(kVideoPlacement);
}

void AdsManagerN::showZentriInterstitial() {
    showIfReady(kInterstitialPlacement);
}

void AdsManagerN::showZentriInterstitial2() {
    showIfReady(kInterstitial2Placement);
}

void AdsManagerN::showZentriBanner() {
    if (!network().isReady(kBannerPlacement)) return;
    network().setBannerPosition(dl::BannerAnchor::TopLeft);
    network().showBanner(kBannerPlacement);
}

void AdsManagerN::HideZentriBanner() {
    if (network().isReady(kBannerPlacement)) network().hideBanner(false);
}

void AdsManagerN::ShowRewardedZentriADS() {
    if (!network().isReady(kRewardedPlacement)) {
        dl::Log::line("ZentriAD Failed to Fetch");
        return;
    }
    dl::ShowOptions options;
    // The result may arrive after this manager has gone.
    options.resultCallback = [self = dl::Ref<AdsManagerN>(this)](dl::ShowResult result) {
        // Once the manager is gone the result is dropped without a log line.
        if (AdsManagerN* manager = self.get()) manager->HandleShowResult(result);
    };
    network().show(kRewardedPlacement, std::move(options));
}

void AdsManagerN::HandleShowResult(dl::ShowResult result) {
    const std::string name = dl::showResultName(result);
    dl::Log::line(name);
    // A result other than Skipped or Finished leaves only its name in the log.
    if (result == dl::ShowResult::Skipped) {
        dl::Log::line("No award given. Result was :: " + name);
    } else if (result == dl::ShowResult::Finished) {
        dl::Log::line("Watched full Video . Result was :: " + name);
        dl::Log::line("Rewarded video watched to the end; no reward is granted");
    }
}
