#pragma once

#include <functional>

// Request slots for ad points that go through a slot rather than calling the managers directly
// (AdCalls). A request goes out only on Android; each slot calls its manager's operation of the
// same name (skipped while that manager does not exist), and a test may put its own handler in.
class AdRequests {
  public:
    using Request = std::function<void()>;

    // Primary network.
    static Request LoadBanner;
    static Request HideBanner;
    static Request LoadBanner2;
    static Request HideBanner2;
    static Request ShowInterstitial;
    static Request ShowInterstitial2;
    // Secondary network.
    static Request showZentriBanner;
    static Request HideZentriBanner;
    static Request showZentriInterstitial;
    static Request showZentriInterstitial2;
    static Request showZentri;

    static void send(const Request& request);
    // Empties every slot: requests then do nothing.
    static void clear();
    // Every slot back to calling its manager.
    static void routeToManagers();
};
