/*
 * Assembles the menu scene in two passes: first every panel is built, then the behaviours on them
 * are pointed at each other's panels. The panel builders fill one MenuPanels record, and the
 * wiring functions read it, so wiring has to wait until the last panel exists. Behaviours that
 * serve more than one screen sit on a separate controller object, made before the panels because
 * the missions panel binds to one of them. The character stage is the exception: only a function
 * that builds it is handed over here.
 */
#include "scenes/menu/MenuScene.h"

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiElement.h"
#include "menus/CharacterStageSwitch.h"
#include "menus/ControlSelection_QLMTone.h"
#include "menus/CreditsMenu_qlmtone.h"
#include "menus/ExitParent_QLMTone.h"
#include "menus/MainMenuScreens_QLMTone.h"
#include "menus/MainMenu_QLmtone.h"
#include "menus/Playerselection_QLmtone.h"
#include "menus/StoreMenu_QLMTone.h"
#include "menus/buyPopUP_QLMTone.h"
#include "menus/levelSelection_QLMTONE.h"
#include "menus/takeScreenShot.h"
#include "persistence/TotalCoins_QLMTone.h"
#include "run_ui/Missions.h"
#include "scenes/ads/AdManagerObjects.h"
#include "scenes/menu/AdTestPanel.h"
#include "scenes/menu/CharacterStage.h"
#include "scenes/menu/MenuBackdrop.h"
#include "scenes/menu/MenuPanels.h"
#include "scenes/shared/LoadingScreen.h"
#include "scenes/shared/RunSoundRig.h"

namespace dl {
namespace {

// The panels in drawing order: later ones draw over earlier ones, the coin counter over the
// screens and the loading screen over everything but the hidden ad test panel.
MenuPanels buildPanels(SceneObject& ui, Missions& missions) {
    // Every pointer starts null and is filled by the builder of its panel, so a builder left out
    // shows up as a null in the wiring below.
    MenuPanels panels;
    buildMainMenuPanel(ui, panels);
    buildCharacterPanel(ui, panels);
    buildWorldPanels(ui, panels);
    buildStorePanel(ui, panels);
    buildMissionsPanel(ui, panels, missions);
    buildCreditsPanel(ui, panels);
    buildPopups(ui, panels);
    buildCoinCounter(ui, panels);
    buildExitPanel(ui, panels);
    panels.loading = &buildLoadingScreen(ui);
    // Dereferences the coin counter, so it has to come after buildCoinCounter.
    buildAdTestPanel(ui, *panels.coinCounter);  // over everything once a tester opens it
    return panels;
}

// A template because the screens behaviour and the wallet are separate types that merely have
// these ten fields in common. The field names must match theirs letter for letter, odd spellings
// included.
template <class Panel>
void wirePanels(Panel& b, const MenuPanels& p) {
    b.MainMenuParent = p.mainMenu;
    b.LoadingMenuParent = p.loading;
    b.PlayerSelectionParent = p.playerSelection;
    b.ControlselectionMenuParent = p.controlSelection;
    b.CredtsMenuParent = p.credits;
    b.ByPopupMenuParent = p.buyPopup;
    b.UnSufficentCoinsMenuParent = p.storeShortOfCoins;
    b.LevelSelectionMenuParent = p.levelSelection;
    b.StoreMenuParent = p.store;
    b.UnsufficentCoinsForPlayerselectionMenu = p.playerShortOfCoins;
}

// Points each behaviour at the panels it uses. The getComponent results are dereferenced without a
// check, so each panel fetched here must carry its behaviour on the panel object itself, not on a
// child.
void wireScreens(const MenuPanels& p, MainMenuScreens_QLMTone& screens, TotalCoins_QLMTone& wallet,
                 Missions& missions) {
    wirePanels(screens, p);
    screens.TotalCoinsParent = p.coinCounter;
    screens.missionsParent = p.missions;
    wirePanels(wallet, p);
    wallet.TotalCoinstext = p.coinAmount;
    // Read by the missions panel's Close button at the moment of the click, so it can be set after
    // that button is built.
    missions.mainMenuParent = p.mainMenu;

    auto& menu = *p.mainMenu->getComponent<MainMenu_QLmtone>();
    menu.MainMenuParent = p.mainMenu;
    menu.CreditsMenuParent = p.credits;
    menu.StoreMunuParent = p.store;
    menu.PlayerSelectionmenuParent = p.playerSelection;
    menu.missionsParent = p.missions;
    menu.exitParent = p.exit;
    menu.totalCoinsParent = p.coinCounter;

    auto& choice = *p.playerSelection->getComponent<Playerselection_QLmtone>();
    choice.buyPopUp = p.buyPopup;
    choice.PlayerSelectionMenu = p.playerSelection;
    choice.MainMenuParent = p.mainMenu;
    choice.UnsufficentCoinsForPlayerselection = p.playerShortOfCoins;
    choice.loadingParent = p.loading;
    choice.LevelSelectionParent = p.levelSelection;

    // The popup shares the character screen's two buttons. They are copied from its behaviour, so
    // the character panel must have set playButton and buyButton by now.
    auto& confirm = *p.buyPopup->getComponent<buyPopUP_QLMTone>();
    confirm.PlayerSelectionMenuParent = p.playerSelection;
    confirm.SelectBtn = choice.playButton;
    confirm.BuyBtn = choice.buyButton;
    confirm.playerSelection = &choice;

    auto& store = *p.store->getComponent<StoreMenu_QLMTone>();
    store.unSufficentCoinsParent = p.storeShortOfCoins;
    store.mainMenuParent = p.mainMenu;
    store.StoreMenuParent = p.store;

    auto& worlds = *p.levelSelection->getComponent<levelSelection_QLMTONE>();
    worlds.ControlSelection = p.controlSelection;
    worlds.PlayerSelectionMenu = p.playerSelection;
    worlds.LevelSelectionParent = p.levelSelection;

    auto& controls = *p.controlSelection->getComponent<ControlSelection_QLMTone>();
    controls.LoadingMenuParent = p.loading;
    controls.LevelSelectionParent = p.levelSelection;
    controls.ControlSelectionParent = p.controlSelection;
    controls.TotalCoinsParent = p.coinCounter;

    auto& credits = *p.credits->getComponent<CreditsMenu_qlmtone>();
    credits.CreditsMenuParent = p.credits;
    credits.MainMenuParent = p.mainMenu;

    auto& exit = *p.exit->getComponent<ExitParent_QLMTone>();
    exit.exitParent = p.exit;
    exit.mainMenuParent = p.mainMenu;
    exit.totalCoinsParent = p.coinCounter;
}

// The stage is built the first time the character screen shows, and hands the screen its
// camera, the camera's stops and the characters.
void wireStage(const MenuPanels& p, CharacterStageSwitch& stageSwitch, Camera& backdrop) {
    stageSwitch.panels = {p.playerSelection, p.buyPopup, p.playerShortOfCoins};
    stageSwitch.backdropCamera = &backdrop;
    // The function below runs long after this one returns, so it keeps a Ref and asks it again on
    // each use instead of holding a bare pointer.
    Ref<Playerselection_QLmtone> choice(p.playerSelection->getComponent<Playerselection_QLmtone>());
    stageSwitch.buildStage = [choice]() -> SceneObject& {
        CharacterStage stage = buildCharacterStage();
        // If the character screen is gone, the stage is still built and returned, just not handed
        // over.
        if (Playerselection_QLmtone* screen = choice.get()) {
            screen->playerCamera = stage.camera;
            screen->targetPlayerCamPositions = stage.cameraPositions;
            // Figures and camera stops are both in character order, so one index picks the
            // matching pair.
            screen->PlayerMeshObjs.assign(stage.figures.begin(), stage.figures.end());
        }
        return *stage.root;
    };
}

}  // namespace

void buildMenuScene() {
    // Kept from the splash; made here when the game opens on the menu.
    ensureAdManagers();
    // Made early because its camera is passed to the stage switch at the end.
    Camera& backdrop = buildMenuBackdrop();
    buildRunSound();
    // The menu's own behaviours sit on an object that is always there, so the back key, the
    // wallet and the missions work whichever screen is shown.
    SceneObject& controller = SceneObject::create("MenuController");
    auto& screens = controller.addComponent<MainMenuScreens_QLMTone>();
    auto& wallet = controller.addComponent<TotalCoins_QLMTone>();
    auto& missions = controller.addComponent<Missions>();
    controller.addComponent<takeScreenShot>();
    auto& stageSwitch = controller.addComponent<CharacterStageSwitch>();

    SceneObject& canvas = createCanvasObject("Canvas");
    SceneObject& ui = createUiObject("MenuUI", &canvas);
    // The panels lay themselves out against this root, so it has to cover the canvas before they
    // can cover the screen.
    ui.getComponent<RectLayout>()->fillParent();
    // The order of these three calls matters: the wiring reads the finished record, and wireStage
    // also takes the character panel's behaviour from it.
    const MenuPanels panels = buildPanels(ui, missions);
    wireScreens(panels, screens, wallet, missions);
    wireStage(panels, stageSwitch, backdrop);
}

// Passes the builders as functions without calling them. Each index is registered with its own
// name and builder, so the three must be changed together.
void registerMenuScenes() {
    SceneManager::registerScene(kSplashSceneIndex, kSplashScene, buildSplashScene);
    SceneManager::registerScene(kMenuSceneIndex, kMenuScene, buildMenuScene);
}

}  // namespace dl
