/*
 * Builds the UI objects of the simulated ads and returns the parts that must change or respond
 * later. canvas() supplies the layers that serve as parents for bannerStrip() and fullScreen(). A
 * new strip still needs place() to set its edge, height and offset. Nothing is remembered between
 * calls and no press handler is attached here, so wiring the buttons and moving the video bar are
 * up to the caller.
 */
#include "engine/ads/internal/AdPictures.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiElement.h"

namespace dl::adpictures {
namespace {

constexpr Vec4 kBackdrop{0.03f, 0.04f, 0.07f, 1.f};
constexpr Vec4 kWhite{1.f, 1.f, 1.f, 1.f};
constexpr Vec4 kPale{1.f, 1.f, 1.f, 0.75f};
constexpr Vec4 kInk{0.08f, 0.09f, 0.12f, 1.f};
constexpr Vec4 kTrack{0.f, 0.f, 0.f, 0.35f};

Sprite shape(SpriteShape s, float corner = 0.f) {
    Sprite sprite;
    sprite.name = "ad shape";
    sprite.shape = s;
    sprite.cornerRadius = corner;
    return sprite;
}

Text& label(SceneObject& parent, Vec2 anchor, Vec2 position, float width, std::string text,
            float fontSize, const Vec4& colour) {
    // The box height follows the font: size 28 gives a box 39.2 units high.
    SceneObject& o = createUiObject("Label", parent, anchor, position, {width, fontSize * 1.4f});
    auto& t = o.addComponent<Text>();
    t.setText(std::move(text));
    t.setFontSize(fontSize);
    t.setColor(colour);
    t.setBold(true);
    return t;
}

// Returns the new image so that callers can go on to adjust it, as the video bar does with its
// fill.
Image& picture(SceneObject& o, Sprite sprite, const Vec4& colour) {
    auto& image = o.addComponent<Image>();
    image.setSprite(std::move(sprite));
    image.setColor(colour);
    return image;
}

void addVideoBar(SceneObject& card, FullScreenPicture& out) {
    const Vec2 barSize{440.f, 22.f};
    // Neither the track nor the bar is a raycast target, so a press on them reaches the card
    // behind, which is the button that opens the ad.
    picture(createUiObject("VideoTrack", card, {0.5f, 0.5f}, {0.f, -40.f}, barSize),
            shape(SpriteShape::RoundedRectangle, 0.5f), kTrack)
        .setRaycastTarget(false);
    // Same size and position as the track, so the filled part covers it exactly.
    Image& bar = picture(createUiObject("VideoProgress", card, {0.5f, 0.5f}, {0.f, -40.f}, barSize),
                         shape(SpriteShape::RoundedRectangle, 0.5f), kWhite);
    bar.setRaycastTarget(false);
    bar.setType(ImageType::Filled);
    bar.setFillMethod(FillMethod::Horizontal);
    // Starts empty; the fill and the countdown text change only through the pointers stored in
    // `out`.
    bar.setFillAmount(0.f);
    out.progress = &bar;
    out.countdown = &label(card, {0.5f, 0.5f}, {0.f, -90.f}, 480.f, "", 28.f, kWhite);
}

// Where the advertiser's picture would be.
void addPicture(SceneObject& card) {
    // Takes the middle of the card, where a video has its bar and countdown.
    SceneObject& frame =
        createUiObject("AdPicture", card, {0.5f, 0.5f}, {0.f, -40.f}, {440.f, 300.f});
    picture(frame, shape(SpriteShape::RoundedRectangle, 0.08f), kTrack).setRaycastTarget(false);
    label(frame, {0.5f, 0.5f}, {0.f, 0.f}, 420.f, "the advertiser's picture", 26.f, kPale);
}

}  // namespace

Layers canvas() {
    SceneObject& root = createCanvasObject("AdCanvas");
    auto* c = root.getComponent<Canvas>();
    c->setReferenceResolution({640.f, AdScreen::kReferenceHeight});
    // Only the height sets the scale: on a screen 2272 pixels high, twice the reference, a strip
    // of 50 units is 100 pixels high.
    c->setMatchWidthOrHeight(1.f);  // banner heights follow the screen's height
    c->setSortOrder(AdScreen::kSortOrder);
    // Keeps the returned layer pointers usable after a scene change.
    root.keepAcrossSceneLoads();
    // Braced initialisers run left to right, so the banner layer is created first and lies beneath
    // the full-screen one. Swapping them would put banners over an open ad.
    Layers layers{&root, &createUiObject("AdBanners", &root),
                  &createUiObject("AdFullScreen", &root)};
    layers.banners->getComponent<RectLayout>()->fillParent();
    layers.fullScreen->getComponent<RectLayout>()->fillParent();
    return layers;
}

// One line across the strip: as large as the strip's height allows, smaller if the caption
// would not fit its width (a bold glyph is about 0.62 of the font size wide).
float captionSize(const BannerStrip& strip) {
    constexpr float kUsableWidth = 600.f;
    const float byWidth = kUsableWidth / (0.62f * static_cast<float>(strip.caption.size()));
    // For a height of 50 the first limit is 21. A caption of 40 bytes would allow about 24.2, so
    // 21 is used; one of 60 allows about 16.1, which wins. size() counts bytes, so text with
    // multi-byte characters comes out smaller than it needs to be.
    return std::min(strip.height * 0.42f, byWidth);
}

Button& bannerStrip(SceneObject& layer, const BannerStrip& strip) {
    SceneObject& o = createUiObject("BannerAd", &layer);
    picture(o, shape(SpriteShape::Rectangle), strip.colour);
    SceneObject& caption = createUiObject("Caption", &o);
    caption.getComponent<RectLayout>()->fillParent();
    auto& text = caption.addComponent<Text>();
    text.setText(strip.caption);
    text.setFontSize(captionSize(strip));
    text.setColor(kWhite);
    text.setBold(true);
    // The button sits on the strip's own object, so the object of the returned button is the one
    // to pass to place().
    return o.addComponent<Button>();
}

void place(SceneObject& strip, float height, BannerPlace where) {
    auto* layout = strip.getComponent<RectLayout>();
    const bool top = where.edge == BannerPlace::Edge::Top;
    const float y = top ? 1.f : 0.f;
    // The anchors span the full width, so the width of 0 set below means exactly as wide as the
    // parent.
    layout->setAnchors({0.f, y}, {1.f, y});
    layout->setPivot({0.5f, y});
    layout->setSize({0.f, height});
    // The y axis points up, so an offset of 30 from the top becomes -30. At the bottom edge the
    // offset is ignored.
    layout->setAnchoredPosition({0.f, top ? -where.offsetFromTop : 0.f});
}

FullScreenPicture fullScreen(SceneObject& layer, const FullScreenAd& ad) {
    FullScreenPicture out;
    // The backdrop hides the game and takes every press that misses the ad's own buttons.
    SceneObject& root = createUiObject("AdOverlay", &layer);
    root.getComponent<RectLayout>()->fillParent();
    picture(root, shape(SpriteShape::Rectangle), kBackdrop);
    out.root = &root;

    SceneObject& card = createUiObject("AdBody", root, {0.5f, 0.5f}, {0.f, 30.f}, {560.f, 760.f});
    picture(card, shape(SpriteShape::RoundedRectangle, 0.06f), ad.colour);
    // The whole card is the button, not just the line of text that invites the tap.
    out.body = &card.addComponent<Button>();
    // Labels anchored at the card's top count down with negative y; the one anchored at its bottom
    // counts up.
    label(card, {0.5f, 1.f}, {0.f, -90.f}, 520.f, "TEST AD", 72.f, kWhite);
    label(card, {0.5f, 1.f}, {0.f, -180.f}, 540.f, ad.caption, 26.f, kWhite);
    label(card, {0.5f, 1.f}, {0.f, -230.f}, 520.f, "placement " + ad.placement, 24.f, kPale);
    label(card, {0.5f, 0.f}, {0.f, 80.f}, 520.f, "Tap the ad to open it", 24.f, kPale);
    // For other formats `progress` and `countdown` stay null, so callers must check them before
    // use.
    if (isVideo(ad.format))
        addVideoBar(card, out);
    else
        addPicture(card);

    label(root, {0.5f, 0.f}, {0.f, 60.f}, 600.f, "Simulated ad: close it with X or the back key",
          22.f, kPale);

    // A child of the overlay, not of the card, so closing does not also press the ad. With its
    // pivot at the top right corner, the button keeps a gap of 24 units to both screen edges.
    SceneObject& close =
        createUiObject("CloseAd", root, {1.f, 1.f}, {-24.f, -24.f}, {84.f, 84.f}, {1.f, 1.f});
    picture(close, shape(SpriteShape::Circle), kWhite);
    out.close = &close.addComponent<Button>();
    label(close, {0.5f, 0.5f}, {0.f, 0.f}, 84.f, "X", 44.f, kInk);
    return out;
}

}  // namespace dl::adpictures
