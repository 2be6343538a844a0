#pragma once

#include "engine/ads/AdScreen.h"

namespace dl {

class Button;
class Image;
class SceneObject;
class Text;

// The pictures of the simulated ads, in canvas units of the 1136-pixel reference height.
namespace adpictures {

// The canvas, with two layers: "AdBanners" beneath "AdFullScreen", so that a full-screen ad
// covers every banner, even one that loads while it is open.
struct Layers {
    SceneObject* canvas = nullptr;
    SceneObject* banners = nullptr;
    SceneObject* fullScreen = nullptr;
};
Layers canvas();

// A labelled strip across the screen, pressable, named "BannerAd".
Button& bannerStrip(SceneObject& layer, const BannerStrip& strip);
void place(SceneObject& strip, float height, BannerPlace where);

// A full-screen test ad: a card in the ad's colour ("AdBody"), a close button ("CloseAd") and,
// for a video, a bar that fills over its length with a countdown beneath.
struct FullScreenPicture {
    SceneObject* root = nullptr;
    Button* body = nullptr;
    Button* close = nullptr;
    Image* progress = nullptr;  // videos only
    Text* countdown = nullptr;  // videos only
};
FullScreenPicture fullScreen(SceneObject& layer, const FullScreenAd& ad);

}  // namespace adpictures
}  // namespace dl
