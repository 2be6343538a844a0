// dashline-icons FOLDER: the app's home-screen icons, drawn from the game's own symbols. Writes
// icon-192.rgba and icon-512.rgba into FOLDER: raw RGBA rows, the top one first (the browser
// build's scripts pack them as PNG files for its web app manifest).
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "scenes/icons/GameIcons.h"

namespace {

// The page's theme colour behind a gold coin and the jump arrow. The coin fills the middle
// four fifths, clear of the corners a phone rounds or masks away.
const dl::Vec4 kBackground(16.f / 255.f, 24.f / 255.f, 32.f / 255.f, 1.f);
const dl::Vec4 kGold(1.f, 0.8f, 0.2f, 1.f);
const dl::Vec4 kArrow(16.f / 255.f, 24.f / 255.f, 32.f / 255.f, 1.f);

dl::Vec4 over(const dl::Vec4& below, const dl::Vec4& tint, float coverage) {
    return below * (1.f - coverage) + tint * coverage;
}

std::vector<unsigned char> drawIcon(int size) {
    const int coinSize = size * 4 / 5, arrowSize = size * 2 / 5;
    auto coin = dl::GameIcons::icon(dl::Icon::Coin, coinSize);
    auto arrow = dl::GameIcons::icon(dl::Icon::ArrowUp, arrowSize);
    std::vector<unsigned char> rgba(std::size_t(size) * std::size_t(size) * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const int row = size - 1 - y;  // textures count rows from the bottom
            dl::Vec4 c = kBackground;
            const int m = (size - coinSize) / 2, a = (size - arrowSize) / 2;
            c = over(c, kGold, coin->pixel(x - m, row - m).w);
            c = over(c, kArrow, arrow->pixel(x - a, row - a).w);
            for (int k = 0; k < 4; ++k)
                rgba[(std::size_t(y) * std::size_t(size) + std::size_t(x)) * 4 + std::size_t(k)] =
                    static_cast<unsigned char>(c[k] * 255.f + 0.5f);
        }
    return rgba;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: dashline-icons FOLDER\n", stderr);
        return 2;
    }
    for (int size : {192, 512}) {
        const std::string path = std::string(argv[1]) + "/icon-" + std::to_string(size) + ".rgba";
        const std::vector<unsigned char> rgba = drawIcon(size);
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(rgba.data()), std::streamsize(rgba.size()));
        if (!out) {
            std::fprintf(stderr, "dashline-icons: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
