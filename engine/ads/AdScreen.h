#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/ads/SimulatedAdSettings.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Math.h"

namespace dl {

class Button;
class Image;
class InputState;
class Text;

// Where a banner strip sits: at the top or bottom edge, or some reference pixels below the top.
struct BannerPlace {
    enum class Edge { Top, Bottom };
    Edge edge = Edge::Top;
    float offsetFromTop = 0.f;
};

struct BannerStrip {
    std::string caption;
    float height = 50.f;  // reference pixels
    Vec4 colour{1.f, 1.f, 1.f, 1.f};
    std::function<void()> clicked;
};

struct FullScreenAd {
    std::string key;      // which network's ad it is, for dismiss
    std::string caption;  // what it is and whose: "Interstitial · primary network"
    std::string placement;
    AdFormat format = AdFormat::Interstitial;
    float videoSeconds = 0.f;  // a video's length; pictures have none
    Vec4 colour{1.f, 1.f, 1.f, 1.f};
    std::function<void()> clicked;
    // watchedToEnd: a video ran its length before it was closed (a picture always has).
    std::function<void(bool watchedToEnd)> closed;
};

// What the simulated networks show, drawn through the engine's UI on a canvas above every other
// and kept across scene loads: headless and windowed runs take the same steps, and input scripts
// press the ads' buttons by name ("CloseAd", "AdBody", "BannerAd"). Sizes are pixels of the
// 1136-pixel reference height, scaled to the screen.
//
// One full-screen ad at a time. While it is open, game time and sound stand still and the game
// sees no keys or pointers, as on a phone where the ad covers the game; closing it (its close
// button or the back key) gives back exactly what was there. The press that closed it stays
// hidden from the game until it is released, so the back key never also reaches the game.
class AdScreen {
  public:
    static constexpr float kReferenceHeight = 1136.f;
    static constexpr int kSortOrder = 1000;  // above every canvas of the game

    AdScreen() = default;
    ~AdScreen();
    AdScreen(const AdScreen&) = delete;
    AdScreen& operator=(const AdScreen&) = delete;

    // Shows (or moves) the strip under this key.
    void showBanner(const std::string& key, const BannerStrip& strip, BannerPlace place);
    void removeBanner(const std::string& key);
    bool bannerShown(const std::string& key) const;

    // False, and nothing changes, while another full-screen ad is open.
    bool open(FullScreenAd ad);
    bool isOpen() const { return open_.has_value(); }
    bool isOpen(const std::string& key) const { return open_ && open_->ad.key == key; }
    // The ad open now, or null.
    const FullScreenAd* openAd() const { return open_ ? &open_->ad : nullptr; }
    // As the player closes it: its closed callback runs.
    void close();
    // Its network released it (if it is the one open): it goes without a callback.
    void dismiss(const std::string& key);

    int shownCount(AdFormat format) const { return shown_[static_cast<std::size_t>(format)]; }

    // After the UI has routed this frame's pointers: the back key, and what the game may see.
    void beginFrame(const InputState& input);
    // The video's progress; an ad whose picture was taken away closes, so time never stays held.
    void update(double now);
    // Lets go of time, sound and input; the pictures go with the world.
    void shutdown();

  private:
    struct Open {
        FullScreenAd ad;
        double openedAt = -1.0;  // set at the first update after opening
        bool watchedToEnd = false;
        ObjectRef picture;
        Ref<Image> progress;
        Ref<Text> countdown;
    };

    // The layer banners go in, or the one above it for full-screen ads.
    SceneObject& layer(bool fullScreen);
    void buildPicture(Open& open);
    void takeDown();
    void coverGame(bool covered);
    void releaseHold();
    void updateTopCover();

    ObjectRef canvas_, bannerLayer_, fullScreenLayer_;
    std::map<std::string, ObjectRef> banners_;
    std::optional<Open> open_;
    std::array<int, 4> shown_{};
    bool holding_ = false;
    bool inputCovered_ = false;
};

}  // namespace dl
