#pragma once

#include <functional>

// The game's requests to the two ad networks. A request goes out only on Android and only when
// that network's manager has put its handler in the slot; until then (and off Android) it does
// nothing, and the rest of the caller's step runs as usual.
class AdRequests {
  public:
    using Request = std::function<void()>;

    // Primary network.
    inline static Request LoadBanner;
    inline static Request LoadBanner2;
    inline static Request HideBanner;
    inline static Request HideBanner2;
    inline static Request ShowInterstitial;
    inline static Request ShowInterstitial2;
    // Secondary network.
    inline static Request showZentriBanner;
    inline static Request HideZentriBanner;
    inline static Request showZentriInterstitial;
    inline static Request showZentriInterstitial2;
    inline static Request showZentri;

    static void send(const Request& request);
    // Empties every slot (tests, and a manager leaving).
    static void clear();
};
