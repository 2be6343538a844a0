#pragma once

namespace dl {

class PrimaryAdNetwork;
class SecondaryAdNetwork;

// The game's door to the two ad networks' SDKs. Until networks are installed (and after they
// are removed) the null networks answer: their ads never load and nothing is ever ready, as on
// a platform without the networks.
class AdNetworks {
  public:
    static PrimaryAdNetwork& primary();
    static SecondaryAdNetwork& secondary();
    // The networks stay owned by the caller; null brings back the null network.
    static void install(PrimaryAdNetwork* primary, SecondaryAdNetwork* secondary);

    // How far down from the top of the screen the banners shown now reach, in screen pixels
    // (0 while none is up there), so that the game lays its top row out below them. Whatever
    // draws the banners keeps it up to date.
    static float topBannerCover();
    static void setTopBannerCover(float pixels);
};

}  // namespace dl
