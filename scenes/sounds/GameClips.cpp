#include "scenes/sounds/GameClips.h"

#include <functional>

#include "scenes/sounds/Effects.h"
#include "scenes/sounds/Loops.h"
#include "scenes/sounds/Music.h"

namespace dl::sounds {
namespace {

// Levels as heard (the loudest 30 ms, RMS) and the peak none may pass. Effects sit above
// the music; the jet pack plays at volume 0.5, so its clip is made louder.
struct Level {
    float rms;
    float peak;
};
constexpr Level kEffect{0.12f, 0.45f};
constexpr Level kSoftEffect{0.09f, 0.4f};  // frequent ones: lane changes, jumps, rolls
constexpr Level kCoin{0.09f, 0.3f};
constexpr Level kMusic{0.09f, 0.3f};
constexpr Level kJetPack{0.15f, 0.4f};
constexpr Level kCounting{0.06f, 0.25f};

// Short ramps that guarantee a one-shot starts and ends at silence.
constexpr double kEdgeFadeIn = 0.001;
constexpr double kEdgeFadeOut = 0.01;

struct Recipe {
    std::string_view name;
    Signal (*make)();
    Level level;
    bool loops;
};

constexpr Recipe kRecipes[] = {
    {"Click", buttonClick, kSoftEffect, false},
    {"PickUp", powerUpPickUp, kEffect, false},
    {"Pot", breakingPot, kEffect, false},
    {"GameOver", gameOverJingle, kEffect, false},
    {"Jump", jumpSound, kSoftEffect, false},
    {"jumpTrigger", jumpPadBoing, kEffect, false},
    {"roll", rollWhoosh, kSoftEffect, false},
    {"swipe", laneSwipe, kSoftEffect, false},
    {"Shuriken", shurikenThrow, kSoftEffect, false},
    {kCoinClip, coinPickUp, kCoin, false},
    {kMusicClip, backgroundTune, kMusic, true},
    {kJetPackClip, jetPackLoop, kJetPack, true},
    {kCountingClip, countingTicks, kCounting, true},
};

AudioClipPtr finish(const Recipe& recipe) {
    Signal s = recipe.make();
    if (!recipe.loops) {
        s.fadeIn(kEdgeFadeIn);
        s.fadeOut(kEdgeFadeOut);
    }
    s.normalizeLoudness(recipe.level.rms, recipe.level.peak);
    return s.toClip(std::string(recipe.name));
}

}  // namespace

const std::vector<std::string>& effectNames() {
    static const std::vector<std::string> names{
        "Click", "PickUp", "Pot", "GameOver", "Jump", "jumpTrigger", "roll", "swipe", "Shuriken"};
    return names;
}

ClipTable makeGameClips() {
    ClipTable clips;
    for (const Recipe& recipe : kRecipes) clips.emplace(std::string(recipe.name), finish(recipe));
    return clips;
}

const std::vector<std::string>& gameClipNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const Recipe& recipe : kRecipes) all.emplace_back(recipe.name);
        return all;
    }();
    return names;
}

}  // namespace dl::sounds
