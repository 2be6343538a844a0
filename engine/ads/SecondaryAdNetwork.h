#pragma once

#include <functional>
#include <string>

namespace dl {

// How a full-screen placement ended, in the network's own values.
enum class ShowResult : int { Failed = 0, Skipped = 1, Finished = 2 };
const char* showResultName(ShowResult result);

struct ShowOptions {
    std::function<void(ShowResult)> resultCallback;
};

enum class BannerAnchor { TopLeft };

// The secondary network's SDK, as the game uses it. Once initialised it prepares every
// placement of the account on its own (again after each show); the game only asks whether a
// placement is ready and shows it. An Android build links an adapter over the phone SDK; the
// desktop build a simulation (SimulatedSecondaryNetwork); a platform without the network the
// null network, where nothing is ever ready.
class SecondaryAdNetwork {
  public:
    virtual ~SecondaryAdNetwork() = default;

    virtual void initialize(const std::string& gameId) = 0;
    virtual bool isInitialized() const = 0;
    // The default placement, or a named one.
    virtual bool isReady() const = 0;
    virtual bool isReady(const std::string& placement) const = 0;
    // A placement that cannot show now reports Failed through the options' callback, later.
    virtual void show() = 0;
    virtual void show(const std::string& placement, ShowOptions options = {}) = 0;

    virtual void setBannerPosition(BannerAnchor anchor) = 0;
    virtual void showBanner(const std::string& placement) = 0;
    // destroy false keeps the banner for the next showBanner.
    virtual void hideBanner(bool destroy) = 0;
};

}  // namespace dl
