#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

// The menu's coin wallet: shows the spendable balance and is the one way the menus spend or
// grant coins. The balance itself lives in the saved progress (see CoinBalance.h); the run
// scene banks and spends there directly.
class TotalCoins_QLMTone : public dl::Behaviour {
  public:
    static constexpr int kCheatCoins = 10000;  // the P key, a developer's aid

    dl::ObjectRef MainMenuParent, LoadingMenuParent, PlayerSelectionParent,
        ControlselectionMenuParent, CredtsMenuParent, ByPopupMenuParent,
        UnSufficentCoinsMenuParent, LevelSelectionMenuParent, StoreMenuParent;
    dl::ObjectRef UnsufficentCoinsForPlayerselectionMenu;
    inline static dl::Ref<TotalCoins_QLMTone> Static;
    dl::Ref<dl::Text> TotalCoinstext;
    // The spendable balance as of the last UpdateCoins; what purchases test their price against.
    int totalCoins = 0;
    int coinsIn = 0;

    // Re-reads the balance and shows it.
    void UpdateCoins();
    void AddCoins(int AddingCoins);
    // Never refuses: callers test totalCoins against the price first.
    void SubtractCoins(int SubtractingCoins);
    // The banked coins alone, without the mission rewards.
    int getCoinCount() const;
    // Erases the whole saved progress, as on a fresh installation.
    void ClearCoins();
    // Hides every menu panel listed above.
    void DeActive();

  protected:
    void onCreate() override;
    void onFrame() override;
};
