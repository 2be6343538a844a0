#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace dl {

class SceneObject;

// An ad object the primary network made: a banner view, an interstitial or a rewarded video.
// Ids are never reused, so an id kept after its object was disposed names nothing and every
// operation on it does nothing.
enum class PrimaryAdId : std::uint64_t { None = 0 };

// The two banner sizes: 50 or 90 pixels high on the 1136-pixel reference screen.
enum class BannerSize { Height50, Height90 };

// Where a banner view sits, in the network's own values. Callers may hold values outside the
// three (a position read from elsewhere); the network acts only on these.
enum class AdPosition : int { Custom = 0, Top = 1, Bottom = 2 };

// What an ad object reports. Each is optional; they run on the game's thread, during a frame,
// and only while the scene object the ad is registered with exists.
struct PrimaryAdCallbacks {
    std::function<void()> loaded;
    std::function<void(const std::string& error)> failedToLoad;
    std::function<void()> impression;
    std::function<void()> clicked;
    std::function<void()> closed;  // interstitials and rewarded videos
};

// The primary network's SDK, as the game uses it. An Android build links an adapter over the
// phone SDK; the desktop build a simulation (SimulatedPrimaryNetwork); a platform without the
// network the null network, whose ads never load.
class PrimaryAdNetwork {
  public:
    virtual ~PrimaryAdNetwork() = default;

    virtual PrimaryAdId createBannerView(const std::string& placementId, BannerSize size) = 0;
    virtual PrimaryAdId createInterstitial(const std::string& placementId) = 0;
    virtual PrimaryAdId createRewardedVideo(const std::string& placementId) = 0;
    // The ad delivers its callbacks to this object's thread and only while it lives.
    virtual void registerWith(PrimaryAdId ad, SceneObject& owner) = 0;
    virtual void setCallbacks(PrimaryAdId ad, PrimaryAdCallbacks callbacks) = 0;

    // Requests the ad; loaded or failedToLoad follows later, never during the call.
    virtual void load(PrimaryAdId ad) = 0;
    // Shows a loaded interstitial or rewarded video over the whole screen until it is closed.
    virtual void show(PrimaryAdId ad) = 0;
    // Shows a loaded banner at the top or the bottom (Custom places it nowhere new)...
    virtual void showBanner(PrimaryAdId ad, AdPosition position) = 0;
    // ...or at a vertical offset from the top of the screen, in reference pixels.
    virtual void showBannerAt(PrimaryAdId ad, double offsetY) = 0;
    // Releases the ad; a banner leaves the screen, a shown ad closes without a callback.
    virtual void dispose(PrimaryAdId ad) = 0;
};

}  // namespace dl
