// The simulated ad networks as a shell sees them: `--android` with `--ads-fail-rate` and
// `--ads-delay`, the testers' settings in the saved store, the log and the report.
#include <gtest/gtest.h>

#include "ads/AdIdentifiers.h"
#include "tests/app/DashlineProcess.h"
#include "tests/app/JsonValue.h"
#include "tests/support/TempFolder.h"

namespace dl::test {
namespace {

// Runs the real program as a child process and judges it from outside: by its exit code, the JSON
// report on its stdout and the log file. The constructor writes the input script, `android` starts
// a run with it, and `adsOf`, `count` and `flag` read the report. Runs within one test share one
// store, so what `setPref` writes stays in force for later runs until it is overwritten. The file
// paths are built from `folder`, which therefore has to stay declared before them.
class AdsCliTest : public testing::Test {
  protected:
    AdsCliTest() {
        // Leave the start dialog, then pause: the first pause shows the primary interstitial.
        writeFile(script, "0.5 click MissionDialog\n1.5 key Escape down\n1.55 key Escape up\n");
    }
    ProcessOutcome android(std::vector<std::string> args) {
        args.insert(args.begin(), {"--headless", "--android", "--scene", "gamePlay", "--seconds",
                                   "3", "--prefs", prefs, "--input", script, "--log", log,
                                   "--report"});
        return runDashline(args);
    }
    void setPref(const std::string& key, const char* type, const char* value) {
        ASSERT_EQ(runDashline({"prefs", "set", key, type, value, "--prefs", prefs}).code, 0);
    }
    // The report's "ads" member; an empty object when the report has none.
    static JsonValue adsOf(const ProcessOutcome& run) {
        std::string error;
        std::optional<JsonValue> report = JsonValue::parse(run.out, error);
        const JsonValue* ads = report ? report->find("ads") : nullptr;
        EXPECT_TRUE(ads && ads->isObject()) << error << run.out;
        // `ads` points into the local `report`, so the caller gets a copy.
        return ads ? *ads : JsonValue{};
    }
    static double count(const JsonValue& ads, const char* key) {
        const JsonValue* v = ads.find(key);
        // -1 marks a missing member, so an expected count of 0 also proves that the member is
        // there.
        return v ? v->number() : -1.0;
    }
    static bool flag(const JsonValue& ads, const char* key) {
        const JsonValue* v = ads.find(key);
        return v && v->boolean();
    }

    TempFolder folder;
    std::string prefs = folder.file("prefs.db");
    std::string script = folder.file("input.txt");
    std::string log = folder.file("run.log");
};

TEST_F(AdsCliTest, TheAdOptionsTakeARateAndADelayInTheirRanges) {
    // Options without a value, values outside the range, and text that is no number; nan needs its
    // own case because it compares false with any bound.
    const std::vector<std::vector<std::string>> cases = {
        {"--ads-fail-rate"},         {"--ads-fail-rate", "1.5"}, {"--ads-fail-rate", "-0.1"},
        {"--ads-fail-rate", "half"}, {"--ads-delay"},            {"--ads-delay", "-1"},
        {"--ads-delay", "3601"},     {"--ads-delay", "nan"},
    };
    for (const auto& args : cases) {
        ProcessOutcome refused = runDashline(args);
        EXPECT_EQ(refused.code, 2) << args[0] << " " << (args.size() > 1 ? args[1] : "");
        EXPECT_NE(refused.err.find(args[0]), std::string::npos) << refused.err;
    }
}

TEST_F(AdsCliTest, ThePauseShowsAnInterstitialThatTheReportAndTheLogTellOf) {
    // Half a second of delay lets the ads load well before the pause at 1.5 s.
    ProcessOutcome run = android({"--ads-delay", "0.5"});
    ASSERT_EQ(run.code, 0) << run.err;
    JsonValue ads = adsOf(run);
    EXPECT_EQ(count(ads, "interstitials_shown"), 1);
    EXPECT_TRUE(flag(ads, "full_screen_open"));
    EXPECT_EQ(count(ads, "videos_shown"), 0);
    const std::string logged = readFile(log);
    EXPECT_NE(logged.find("Interstitial ad loaded.\nInterstitial2 ad loaded.\nRewardedVideo ad "
                          "loaded.\n"),
              std::string::npos)
        << logged;
    EXPECT_NE(logged.find("Interstitial ad logged impression.\nSBB DP\n"), std::string::npos)
        << logged;
}

TEST_F(AdsCliTest, TheStoresSettingsConfigureTheNetworksAndTheCommandLineWins) {
    setPref("AdsFailRate", "float", "1");
    ASSERT_EQ(android({}).code, 0);
    EXPECT_NE(readFile(log).find("Interstitial ad failed to load with error: No fill"),
              std::string::npos);

    // The store still holds the rate 1 set above, so a shown interstitial means that the option's
    // 0 won.
    ProcessOutcome overruled = android({"--ads-fail-rate", "0"});
    EXPECT_EQ(count(adsOf(overruled), "interstitials_shown"), 1);

    // With the rate back at 0, only the delay can keep the ad away: 5 s is longer than the whole 3
    // s run.
    setPref("AdsFailRate", "float", "0");
    setPref("AdsDelay", "int", "5");
    EXPECT_EQ(count(adsOf(android({})), "interstitials_shown"), 0) << "not loaded in time";

    const std::string placement = AdIdentifiers::build().Interstitial_ID;
    // Replaces the 5 s, so that the load ends within the run and its failure can reach the log.
    setPref("AdsDelay", "float", "0.5");
    setPref("AdsMissingPlacement:" + placement, "int", "1");
    ASSERT_EQ(android({}).code, 0);
    EXPECT_NE(readFile(log).find("Interstitial ad failed to load with error: Invalid placement \"" +
                                 placement + "\""),
              std::string::npos);
}

TEST_F(AdsCliTest, WithoutAndroidTheReportShowsNoAds) {
    ProcessOutcome run =
        runDashline({"--headless", "--scene", "gamePlay", "--seconds", "3", "--prefs", prefs,
                     "--input", script, "--log", log, "--report"});
    ASSERT_EQ(run.code, 0) << run.err;
    JsonValue ads = adsOf(run);
    for (const char* banner : {"banner1", "banner2", "zentri_banner", "full_screen_open"})
        EXPECT_FALSE(flag(ads, banner)) << banner;
    EXPECT_EQ(count(ads, "interstitials_shown"), 0);
    // The spaces make this match log lines such as "Interstitial ad loaded."
    EXPECT_EQ(readFile(log).find(" ad "), std::string::npos) << readFile(log);
}

}  // namespace
}  // namespace dl::test
