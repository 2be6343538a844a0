// A player's life (splash, menu, character screen, run, pause, end screen, home, and again)
// with the ads around it, through the game as `dashline` sets it up: with --android the ads
// come at their points with the managers' exact lines and the networks take turns; without it
// nothing of the ads happens; and whatever the networks do (every request failing, answering
// at once or after ten seconds) the loop never stalls.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ads/AdIdentifiers.h"
#include "ads/AdsReportSection.h"
#include "app/GameRuntime.h"
#include "engine/ads/SimulatedAdNetworks.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSource.h"
#include "engine/input/InputSubsystem.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSubsystem.h"
#include "persistence/PrefsKeys.h"
#include "run_ui/GameEnd.h"
#include "run_ui/IngameUiControlQLMTOne.h"
#include "tests/app/ReplayRun.h"
#include "tests/store/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace dl::test {
namespace {

using Lines = std::vector<std::string>;

bool shown(const ObjectRef& o) {
    return o && o->activeInHierarchy();
}

// Goes through a player's life the way one who only watches would: from the splash to the menu,
// picks the normal run, PLAY, RUN! on the character screen; in the run leaves the start dialog,
// pauses once a second and a half later and resumes, never steers (so the run ends in a crash),
// lets the continue offer run out and, after a moment on the end screen, goes HOME; and again,
// until it has played `runs` runs. It looks at each full-screen ad for two seconds, then closes
// it.
class LoopPlayer final : public InputSource {
  public:
    explicit LoopPlayer(int runs) : runs_(runs) {}

    void poll(double now, InputSubsystem& input) override {
        if (now < next_) return;
        if (UiSubsystem::findActiveControl("CloseAd")) {
            if (adSeenAt_ < 0.0) {
                adSeenAt_ = now;
                noteTheAd();
            }
            if (now - adSeenAt_ >= 2.0) click(input, "CloseAd", now);
            return;
        }
        adSeenAt_ = -1.0;
        if (SceneObject::find("MainMenu")) {
            if (menuSeenAt_ < 0.0) menuSeenAt_ = now;
            if (now - menuSeenAt_ < 1.0) return;  // a player takes in the menu first
            click(input, modeChosen_ ? "GameModeS" : "MissionS2", now);
            modeChosen_ = true;
            return;
        }
        if (SceneObject::find("PlayerSelection")) return click(input, "Select", now);
        IngameUiControlQLMTOne* hud = IngameUiControlQLMTOne::Static.get();
        if (!hud) return;
        if (Time::timeScale() == 0.f && shown(hud->missionDia)) {
            if (Button* start = hud->missionDia->getComponentInChildren<Button>()) {
                ++started_;
                startedAt_ = now;
                modeChosen_ = false;
                menuSeenAt_ = -1.0;
                pausedThisRun_ = false;
                endSeenAt_ = -1.0;
                click(input, start->object().name(), now);
            }
        } else if (shown(hud->ResumeMenuParent)) {
            back(input, now);  // resumes
        } else if (started_ > 0 && now - startedAt_ > 1.5 && !pausedThisRun_ &&
                   Time::timeScale() == 1.f && !hud->isGameEnd) {
            pausedThisRun_ = true;
            back(input, now);  // pauses
        } else if (shown(hud->GameEndMenuParent) && UiSubsystem::findActiveControl("Home")) {
            if (endSeenAt_ < 0.0) endSeenAt_ = now;
            if (now - endSeenAt_ < 3.0) return;  // the end screen's ad comes 1.4 s after its buttons
            if (started_ < runs_)
                click(input, "Home", now);
            else
                done_ = true;
        }
    }

    int runsStarted() const { return started_; }
    bool done() const { return done_; }

  private:
    // Into the log, among the managers' lines: which placement the ad that came up is from
    // (the secondary manager logs nothing when it shows one).
    static void noteTheAd() {
        const SimulatedAdNetworks* ads = SimulatedAdNetworks::current();
        const FullScreenAd* ad = ads ? ads->screen().openAd() : nullptr;
        Log::line("seen: " + (ad ? ad->placement : std::string("?")));
    }
    void click(InputSubsystem& input, const std::string& name, double now) {
        input.push(InputEvent::click(name, now));
        next_ = now + 0.5;
    }
    void back(InputSubsystem& input, double now) {
        input.push(InputEvent::keyDown(Key::Escape, now));
        input.push(InputEvent::keyUp(Key::Escape, now));
        next_ = now + 0.5;
    }

    int runs_;
    int started_ = 0;
    bool pausedThisRun_ = false;
    bool modeChosen_ = false;
    bool done_ = false;
    double next_ = 0.0;
    double startedAt_ = 0.0;
    double menuSeenAt_ = -1.0;
    double adSeenAt_ = -1.0;
    double endSeenAt_ = -1.0;
};

struct LoopOutcome {
    int runs = 0;
    bool finished = false;  // the last run reached its end screen in time
    std::string ads;        // the report's "ads" member, alone in an object
    int liveAds = 0;        // ad objects of the primary network left after the engine went
    Lines lines;            // the engine log
};

constexpr int kRuns = 2;
constexpr double kLimitSeconds = 300.0;  // each round takes well under a minute

LoopOutcome playHere(RunOptions options) {
    TempFolder folder;
    options.headless = true;  // from the splash
    options.seed = 3;
    options.prefsFile = folder.file("prefs.db");
    Log::setEcho(false);
    Log::clear();
    GameRuntime runtime(options);
    Prefs::setInt(PrefsKeys::kTutorials, 2);  // past the tutorial runs
    LoopPlayer player(kRuns);
    runtime.input().addSource(player);
    LoopOutcome outcome;
    if (runtime.startFirstScene()) {
        for (double t = 0.0; t < kLimitSeconds && !player.done(); t += Engine::kHeadlessFrame)
            runtime.engine().frame(Engine::kHeadlessFrame);
    }
    outcome.runs = player.runsStarted();
    outcome.finished = player.done();
    ReportJson report;
    adsReportMember(report);
    outcome.ads = printReport(report);
    runtime.input().removeSource(player);
    runtime.engine().shutdown();  // the managers' last lines
    if (runtime.ads()) outcome.liveAds = static_cast<int>(runtime.ads()->primary().liveAds());
    outcome.lines = Log::lines();
    return outcome;
}

// In a child process of its own: the ad managers' statics live for the process, as on a phone.
LoopOutcome play(const RunOptions& options) {
    int channel[2];
    LoopOutcome outcome;
    if (pipe(channel) != 0) return outcome;
    pid_t child = startChild([&] {
        close(channel[0]);
        LoopOutcome o = playHere(options);
        std::string text = std::to_string(o.runs) + "\n" + (o.finished ? "1" : "0") + "\n" +
                           std::to_string(o.liveAds) + "\n" + o.ads + "\n";
        for (const std::string& l : o.lines) text += l + "\n";
        for (std::size_t done = 0; done < text.size();) {
            ssize_t n = write(channel[1], text.data() + done, text.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        close(channel[1]);
        return 0;
    });
    close(channel[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
    close(channel[0]);
    EXPECT_TRUE(waitForChild(child).exited);
    std::istringstream in(text);
    std::string runs, finished, live;
    std::getline(in, runs);
    std::getline(in, finished);
    std::getline(in, live);
    std::getline(in, outcome.ads);
    outcome.runs = runs.empty() ? 0 : std::stoi(runs);
    outcome.liveAds = live.empty() ? -1 : std::stoi(live);
    outcome.finished = finished == "1";
    for (std::string l; std::getline(in, l);) outcome.lines.push_back(l);
    return outcome;
}

// The managers' lines and the ad points' markers, in order.
Lines adLines(const Lines& lines) {
    const char* marks[] = {"Interstitial", "Banner", "RewardedVideo", "Rewarded video",
                           "AdViewTest",   "SBB ",   "BBB ",          "HBB ",
                           "Zentri",       "Result was", "seen: "};
    Lines out;
    for (const std::string& l : lines)
        for (const char* m : marks)
            if (l.find(m) != std::string::npos) {
                out.push_back(l);
                break;
            }
    return out;
}

class AdLoopTest : public testing::Test {
  protected:
    void SetUp() override {
        if (!gameSceneRegistered("gamePlay")) GTEST_SKIP() << "the run scene is not registered";
    }
    static RunOptions android() {
        RunOptions o;
        o.actAsAndroid = true;
        return o;
    }
};

TEST_F(AdLoopTest, OnAndroidTheAdsComeAtTheirPointsFromSplashToHomeWithTheManagersLines) {
    LoopOutcome loop = play(android());
    ASSERT_TRUE(loop.finished) << loop.runs << " runs";
    const AdIdentifiers& ids = AdIdentifiers::build();
    EXPECT_EQ(adLines(loop.lines), (Lines{
        // The splash makes the managers; the primary requests its full-screen ads.
        "Interstitial ad loaded.", "Interstitial2 ad loaded.", "RewardedVideo ad loaded.",
        // The menu's banner 1; NORMAL shows the secondary's second interstitial, PLAY the
        // primary's, RUN! hides banner 1 for banner 2 and shows the secondary's interstitial.
        "Banner loaded.", "Banner logged impression.", "seen: IntersID2",
        "Interstitial2 ad logged impression.", "seen: " + ids.Interstitial_ID2,
        "Interstitial2 ad did close.", "seen: IntersID", "Banner loaded.",
        "Banner logged impression.",
        // The run: the first pause of the app's life is the primary's, with banner 2.
        "HBB GP", "Interstitial ad logged impression.", "SBB DP", "seen: " + ids.Interstitial_ID,
        "Banner loaded.", "Banner logged impression.", "Interstitial ad did close.", "BBB BResume",
        // The end screen's first turn is the primary's too, its interstitial used up by the
        // pause: the show only requests the next one.
        "Interstitial Ad not loaded!", "SBB DF", "Banner loaded.", "Banner logged impression.",
        "Interstitial ad loaded.",
        // HOME swaps banner 2 for banner 1, which the menu asks for again.
        "BBB BM", "Banner loaded.", "Banner logged impression.",
        // Round two: PLAY finds the primary's second interstitial used up.
        "seen: IntersID2", "Interstitial2 Ad not loaded!", "seen: IntersID",
        "Interstitial2 ad loaded.", "Banner loaded.", "Banner logged impression.",
        // The pause and the end screen are the secondary's turns now.
        "HBB GP", "SBB DP", "seen: IntersID", "Banner loaded.", "Banner logged impression.",
        "BBB BResume", "SBB DF", "seen: video", "Banner loaded.", "Banner logged impression.",
        // The managers go with the engine.
        "RewardedVideoAdTest was destroyed!", "InterstitialAdTest was destroyed!",
        "InterstitialAd2Test was destroyed!", "AdViewTest was destroyed!"}));
    EXPECT_EQ(loop.ads,
              "{\"ads\": {\"banner1\": false, \"banner2\": true, \"zentri_banner\": false, "
              "\"interstitials_shown\": 7, \"videos_shown\": 1, \"full_screen_open\": false}}");
    EXPECT_EQ(loop.liveAds, 0) << "every ad object was released";
}

TEST_F(AdLoopTest, OffAndroidNothingOfTheAdsHappens) {
    LoopOutcome loop = play(RunOptions{});
    ASSERT_TRUE(loop.finished) << loop.runs << " runs";
    for (const std::string& l : adLines(loop.lines))
        EXPECT_TRUE(l == "HBB GP" || l == "SBB DP" || l == "BBB BResume" || l == "SBB DF" ||
                    l == "BBB BM")
            << l;
    EXPECT_EQ(loop.ads,
              "{\"ads\": {\"banner1\": false, \"banner2\": false, \"zentri_banner\": false, "
              "\"interstitials_shown\": 0, \"videos_shown\": 0, \"full_screen_open\": false}}");
}

struct NetworkCase {
    const char* name;
    double failRate;
    double delay;
};

class AdLoopNetworks : public AdLoopTest, public testing::WithParamInterface<NetworkCase> {};

TEST_P(AdLoopNetworks, TheLoopNeverStalls) {
    RunOptions o = android();
    o.adsFailRate = GetParam().failRate;
    o.adsDelay = GetParam().delay;
    LoopOutcome loop = play(o);
    EXPECT_EQ(loop.runs, kRuns);
    EXPECT_TRUE(loop.finished) << "stuck in run " << loop.runs;
    EXPECT_NE(loop.ads.find("\"full_screen_open\": false"), std::string::npos) << loop.ads;
    EXPECT_EQ(loop.liveAds, 0);
}

INSTANTIATE_TEST_SUITE_P(Ads, AdLoopNetworks,
                         testing::Values(NetworkCase{"EveryRequestFails", 1.0, 1.0},
                                         NetworkCase{"AnswersAtOnce", 0.0, 0.0},
                                         NetworkCase{"AnswersAfterTenSeconds", 0.0, 10.0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dl::test
