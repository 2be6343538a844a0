#pragma once

#include <string>

#include "scenes/sounds/Signal.h"

namespace dl::sounds {

// A left and a right signal of one length: music and loops spread across the speakers, where
// effects stay mono, in the middle.
struct Stereo {
    Signal left, right;

    // An empty stereo signal of the given length.
    static Stereo ofLength(const Signal& shape);

    // Adds a mono part placed at `pan` (-1 left, 0 middle, 1 right) with equal power, so a
    // part sounds as loud wherever it is placed; wrapped round the loop like Signal::mixWrapped.
    void mixWrapped(const Signal& part, float pan, double atSeconds = 0.0, float gain = 1.f);
    // Scales both sides alike so the louder side's loudest stretch is `targetRms`, but never
    // past `maxPeak` on either side.
    void normalizeLoudness(float targetRms, float maxPeak, double windowSeconds = 0.03);
    AudioClipPtr toClip(std::string name) const;
};

}  // namespace dl::sounds
