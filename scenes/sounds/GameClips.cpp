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
// The peaks stay where they were when the mix was made about 1 dB louder: a fuller sound
// for the same peaks, so the master limiter catches no more than before.
constexpr Level kEffect{0.135f, 0.45f};
constexpr Level kSoftEffect{0.1f, 0.4f};  // frequent ones: lane changes, jumps, rolls
constexpr Level kCoin{0.1f, 0.33f};
constexpr Level kMusic{0.1f, 0.32f};
constexpr Level kJetPack{0.15f, 0.4f};
constexpr Level kCounting{0.068f, 0.28f};

// Short ramps that guarantee a one-shot starts and ends at silence.
constexpr double kEdgeFadeIn = 0.001;
constexpr double kEdgeFadeOut = 0.01;

struct Recipe {
    std::string_view name;
    Signal (*make)();
    Level level;
};

// Music and loops, in stereo.
struct StereoRecipe {
    std::string_view name;
    Stereo (*make)();
    Level level;
};

constexpr Recipe kRecipes[] = {
    {"Click", buttonClick, kSoftEffect},
    {"PickUp", powerUpPickUp, kEffect},
    {"Pot", breakingPot, kEffect},
    {"GameOver", gameOverJingle, kEffect},
    {"Jump", jumpSound, kSoftEffect},
    {"jumpTrigger", jumpPadBoing, kEffect},
    {"roll", rollWhoosh, kSoftEffect},
    {"swipe", laneSwipe, kSoftEffect},
    {"Shuriken", shurikenThrow, kSoftEffect},
    {"Crash", crashThud, kEffect},
    {kCoinClip, coinPickUp, kCoin},
};

constexpr StereoRecipe kStereoRecipes[] = {
    {kMusicClip, backgroundTune, kMusic},
    {kJetPackClip, jetPackLoop, kJetPack},
    {kCountingClip, countingTicks, kCounting},
};

// One-shots start and end at silence; loops run on without edges.
AudioClipPtr finish(const Recipe& recipe) {
    Signal s = recipe.make();
    s.fadeIn(kEdgeFadeIn);
    s.fadeOut(kEdgeFadeOut);
    s.normalizeLoudness(recipe.level.rms, recipe.level.peak);
    return s.toClip(std::string(recipe.name));
}

AudioClipPtr finish(const StereoRecipe& recipe) {
    Stereo s = recipe.make();
    s.normalizeLoudness(recipe.level.rms, recipe.level.peak);
    return s.toClip(std::string(recipe.name));
}

}  // namespace

const std::vector<std::string>& effectNames() {
    static const std::vector<std::string> names{
        "Click", "PickUp", "Pot",     "GameOver", "Jump",
        "jumpTrigger", "roll", "swipe", "Shuriken", "Crash"};
    return names;
}

ClipTable makeGameClips() {
    ClipTable clips;
    for (const Recipe& recipe : kRecipes) clips.emplace(std::string(recipe.name), finish(recipe));
    for (const StereoRecipe& recipe : kStereoRecipes)
        clips.emplace(std::string(recipe.name), finish(recipe));
    return clips;
}

const std::vector<std::string>& gameClipNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const Recipe& recipe : kRecipes) all.emplace_back(recipe.name);
        for (const StereoRecipe& recipe : kStereoRecipes) all.emplace_back(recipe.name);
        return all;
    }();
    return names;
}

}  // namespace dl::sounds
