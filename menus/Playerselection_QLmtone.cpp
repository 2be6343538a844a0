#include "menus/Playerselection_QLmtone.h"

#include <algorithm>

#include "ads/AdCalls.h"
#include "ads/AdsManagerN.h"
#include "ads/FBADsManagertwo.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "links/RunLinks.h"
#include "menus/CharacterOffers.h"
#include "menus/MainMenuScreens_QLMTone.h"
#include "menus/MenuActions.h"
#include "menus/buyPopUP_QLMTone.h"
#include "persistence/TotalCoins_QLMTone.h"

using Screen = MainMenuScreens_QLMTone::MenuScreens;

namespace {

void setLabel(const dl::Ref<dl::Text>& label, const char* text) {
    if (label && text) label->setText(text);
}

}  // namespace

// Once per load of the menu scene, when the screen is first shown. The name reads "Yoo"
// until the first browse step; the buttons keep what the scene set.
void Playerselection_QLmtone::onStart() {
    setLabel(PlayerNameText, "Yoo");
    setLabel(PlayerPriceDisplayText, "FREE ");
    setLabel(playOrBuy, "Run");
    setLabel(playerDescriptionText, "WITHSTAND 1 HIT ");
    PlayerIndex = 0;
}

void Playerselection_QLmtone::onFrame() {
    glideCamera();
    trackSwipe();
}

void Playerselection_QLmtone::glideCamera() {
    if (!playerCamera || PlayerIndex < 0 ||
        PlayerIndex >= static_cast<int>(targetPlayerCamPositions.size()))
        return;
    const dl::Vec3 target = targetPlayerCamPositions[static_cast<std::size_t>(PlayerIndex)];
    playerCamera->setLocalPosition(dl::moveTowards(playerCamera->localPosition(), target,
                                                   playerCamSpeed * dl::Time::deltaTime()));
}

// One press makes at most one browse step; only presses that begin while the character
// screen is the recorded screen count, so none start once "Buy" has been pressed.
void Playerselection_QLmtone::trackSwipe() {
    if (dl::Input::pointerDown() &&
        MainMenuScreens_QLMTone::currentScreen == Screen::playerSelectionMenu) {
        startMousePosition = dl::Input::pointerPosition();
        touchStarted = true;
    }
    if (touchStarted) {
        const dl::Vec2 now = dl::Input::pointerPosition();
        if (glm::distance(startMousePosition, now) > Swipedistance) {
            if (now.x - startMousePosition.x < 0.f)
                showNextPlayer();  // the finger moved left
            else
                showPreviousPlayer();
            touchStarted = false;
        }
    }
    if (dl::Input::pointerUp()) touchStarted = false;
}

bool Playerselection_QLmtone::takeBrowseStep() {
    const float now = dl::Time::timeSinceLevelLoad();
    if (now - lastSwipeTime < kBrowseGuardSeconds) return false;
    lastSwipeTime = now;
    return true;
}

int Playerselection_QLmtone::lastIndex() const {
    return static_cast<int>(PlayerMeshObjs.size()) - 1;
}

// At either end the step is still taken: the labels refresh and the guard restarts.
void Playerselection_QLmtone::showNextPlayer() {
    if (!takeBrowseStep()) return;
    PlayerIndex += 1;
    if (PlayerIndex > lastIndex())
        PlayerIndex = std::max(0, static_cast<int>(targetPlayerCamPositions.size()) - 1);
    showcarINFO();
}

void Playerselection_QLmtone::showPreviousPlayer() {
    if (!takeBrowseStep()) return;
    PlayerIndex = std::max(0, PlayerIndex - 1);
    showcarINFO();
}

void Playerselection_QLmtone::showcarINFO() {
    const CharacterOffer* offer = characterOffer(PlayerIndex);
    if (!offer) return;
    setLabel(PlayerNameText, offer->name);
    setLabel(PlayerPriceDisplayText, offer->priceLabel);
    setLabel(playerDescriptionText, offer->description);
    const bool owned = characterOwned(PlayerIndex);
    setLabel(playOrBuy, owned ? "Run" : offer->buyCaption);
    showPanel(playButton, owned);
    showPanel(worldsButton, owned);
    showPanel(buyButton, !owned);
}

// Opens the confirmation at the label's price, or the not-enough-coins popup. A character
// already owned is never offered again, so it cannot be paid for twice.
void Playerselection_QLmtone::purchasePlayer() {
    const CharacterOffer* offer = characterOffer(PlayerIndex);
    if (!offer || PlayerIndex == 0 || characterOwned(PlayerIndex)) return;
    const TotalCoins_QLMTone* wallet = runlinks::find<TotalCoins_QLMTone>();
    if (!wallet || wallet->totalCoins < offer->price) {
        showPanel(UnsufficentCoinsForPlayerselection, true);
    } else {
        buyPopUP_QLMTone::PlayerCost = offer->price;
        showPanel(buyPopUp, true);
    }
    showPanel(PlayerSelectionMenu, false);
}

void Playerselection_QLmtone::OnButtonClick(const std::string& ButtonName) {
    if (ButtonName == "Select") {
        AdCalls::primary(&FBADsManagertwo::HideBanner);
        AdCalls::primary(&FBADsManagertwo::LoadBanner2);
        AdCalls::secondary(&AdsManagerN::showZentriInterstitial);
        playMenuClick();
        showPanel(PlayerSelectionMenu, false);
        showPanel(loadingParent, true);  // the loading screen starts the run
    } else if (ButtonName == "Previous") {
        playMenuClick();
        showPreviousPlayer();
    } else if (ButtonName == "Next") {
        playMenuClick();
        showNextPlayer();
    } else if (ButtonName == "Buy") {
        playMenuClick();
        purchasePlayer();
        MainMenuScreens_QLMTone::currentScreen = Screen::UnSufficentCoinsMenu;
    } else if (ButtonName == "Worlds") {
        if (!characterOwned(PlayerIndex)) return;  // a locked runner is not taken into a run
        playMenuClick();
        showPanel(PlayerSelectionMenu, false);
        showPanel(LevelSelectionParent, true);
        MainMenuScreens_QLMTone::currentScreen = Screen::LevelSelectionMenu;
    } else if (ButtonName == "Back") {
        playMenuClick();
        showPanel(PlayerSelectionMenu, false);
        showPanel(MainMenuParent, true);
    } else if (ButtonName == "Okay") {
        // The not-enough-coins popup's button: back to this screen, its recorded screen left
        // as "Buy" set it, as after "NO". The back key over the popup goes to the main menu.
        playMenuClick();
        showPanel(UnsufficentCoinsForPlayerselection, false);
        showPanel(PlayerSelectionMenu, true);
    }
}
