#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

// The upgrade store: four levels each of the magnet, the multiplier, the jet pack and the
// jump shoes, each level 1000 coins dearer than the one before. A purchase charges the
// wallet and raises the power-up's level, its next price and the value the run reads; all of
// it is written in one frame, so the saved progress commits it as one.
class StoreMenu_QLMTone : public dl::Behaviour {
  public:
    static constexpr int kTopLevel = 4;
    static constexpr float kPriceRefreshSeconds = 1.f;

    // One per level: indicator i shows once level i + 1 is bought.
    std::vector<dl::ObjectRef> MagnetIndicators, multiplierIndicators, flyIndicators,
        jumpIndicators;
    dl::ObjectRef unSufficentCoinsParent;
    dl::ObjectRef mainMenuParent;
    dl::ObjectRef StoreMenuParent;
    // The next price; at the top level "Full" shows in its place.
    dl::Ref<dl::Text> magnetCostText, multiplierCostText;
    dl::Ref<dl::Text> MagnetFull, MultiplayerFull;
    dl::Ref<dl::Text> flyCostText, jumpCostText;
    dl::Ref<dl::Text> flyFullText, jumpFullText;
    float lastTime = 0.f;  // time since scene load of the last price refresh

    void OnButtonClick(const std::string& ButtonName);
    void IncraseMagnetPower();
    void IncraseMultipiler();
    void IncreaseFlyPower();
    void IncreaseJumpPower();

  protected:
    void onStart() override;
    void onFrame() override;

  private:
    struct Row;
    static const Row kRows[];

    void purchase(const Row& row);
    void refreshPrices();
    void showFull(const Row& row);
    std::vector<dl::ObjectRef>& indicators(const Row& row);
};
