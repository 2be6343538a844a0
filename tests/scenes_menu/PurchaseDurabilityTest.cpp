// A purchase and a process killed in the middle of it: the game dies between the purchase's
// writes, and the saved progress file holds either all of them or none, never a charge
// without the goods or the goods without the charge.
#include <csignal>
#include <string>
#include <string_view>
#include <vector>

#include "MenuSceneFixture.h"
#include "engine/store/Prefs.h"
#include "engine/store/SqliteStore.h"
#include "tests/store/ChildProcess.h"

namespace {

using dl::Prefs;

// Passes everything on to the game's store, and kills the process the moment the game
// writes one key, before that write.
class KillingStore : public dl::SavedStore {
  public:
    KillingStore(dl::SavedStore& inner, std::string_view key) : inner_(inner), key_(key) {}

    int getInt(std::string_view key, int d) const override { return inner_.getInt(key, d); }
    float getFloat(std::string_view key, float d) const override { return inner_.getFloat(key, d); }
    void setInt(std::string_view key, int value) override {
        dieAt(key);
        inner_.setInt(key, value);
    }
    void setFloat(std::string_view key, float value) override {
        dieAt(key);
        inner_.setFloat(key, value);
    }
    void deleteAll() override { inner_.deleteAll(); }
    std::vector<dl::StoreEntry> entries() const override { return inner_.entries(); }

  private:
    void dieAt(std::string_view key) const {
        if (key == key_) std::raise(SIGKILL);
    }

    dl::SavedStore& inner_;
    std::string key_;
};

struct KillCase {
    const char* what;
    std::vector<std::string> taps;  // the last one is the purchase
    const char* killedAtKey;        // nullptr: killed in the frame after the purchase
    bool purchaseSaved;
};

class KilledPurchase : public MenuSceneFixture, public ::testing::WithParamInterface<KillCase> {
  protected:
    // Plays the taps in a child process on this test's saved progress and kills it there.
    void playAndKill(const KillCase& c) {
        const dl::test::ChildResult child = dl::test::runInChild([&] {
            open("MainMenu", [] { Prefs::setInt("TotalCoins", 12000); });
            runSeconds(0.3);  // the character screen's browse guard
            for (std::size_t i = 0; i + 1 < c.taps.size(); ++i) {
                tap(c.taps[i]);
                runSeconds(0.3);
            }
            // A checkpoint still copying the log in the background holds the purchase's
            // commit back to a later frame (on a loaded machine it can run that long).
            if (auto* file = dynamic_cast<dl::SqliteStore*>(&Prefs::backend()))
                file->waitForBackgroundWork();
            std::optional<KillingStore> killer;
            if (c.killedAtKey) {
                killer.emplace(Prefs::backend(), c.killedAtKey);
                Prefs::setBackend(&*killer);
            }
            tap(c.taps.back());
            std::raise(SIGKILL);
            return 0;
        });
        ASSERT_EQ(child.signal, SIGKILL);
    }
};

TEST_P(KilledPurchase, LeavesAllOfThePurchaseOrNoneOfIt) {
    const KillCase& c = GetParam();
    playAndKill(c);
    auto saved = dl::SqliteStore::open(prefsPath());
    const bool character = c.taps.back() == "YES";
    const int price = character ? 10000 : 1000;
    const bool granted = character ? saved->getInt("isPlayer1Purchased", 0) == 1
                                   : saved->getInt("MagnetPower", 0) == 1;
    EXPECT_EQ(granted, c.purchaseSaved);
    EXPECT_EQ(saved->getInt("TotalCoins", 0), c.purchaseSaved ? 12000 - price : 12000);
    if (!character) {
        EXPECT_EQ(saved->getInt("MagnetCost", 1000), c.purchaseSaved ? 2000 : 1000);
        EXPECT_EQ(saved->getInt("MagnetCount_Ingame", 1), c.purchaseSaved ? 3 : 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Moments, KilledPurchase,
    ::testing::Values(
        // The owned flag is written first, then the coins.
        KillCase{"CharacterBetweenItsTwoWrites",
                 {"GameModeS", "Next", "Buy", "YES"},
                 "TotalCoins",
                 false},
        KillCase{"CharacterOnceItsFrameEnded", {"GameModeS", "Next", "Buy", "YES"}, nullptr, true},
        // The coins first, then the price, the in-run value and the level last.
        KillCase{"UpgradeBeforeItsLastWrite", {"Store", "BuyMagnet"}, "MagnetPower", false},
        KillCase{"UpgradeOnceItsFrameEnded", {"Store", "BuyMagnet"}, nullptr, true}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
