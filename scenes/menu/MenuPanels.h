#pragma once

// The panels of the menu scene, each built under the menu's UI root and wired to its screen's
// behaviour. Used by MenuScene.cpp only.

#include <string>

#include "engine/core/Math.h"

class Missions;

namespace dl {

class Button;
class SceneObject;
class Text;

// Every screen's panel, for the behaviours that show and hide them.
struct MenuPanels {
    SceneObject* mainMenu = nullptr;
    SceneObject* missions = nullptr;
    SceneObject* playerSelection = nullptr;
    SceneObject* levelSelection = nullptr;
    SceneObject* controlSelection = nullptr;
    SceneObject* store = nullptr;
    SceneObject* credits = nullptr;
    SceneObject* exit = nullptr;
    SceneObject* buyPopup = nullptr;
    SceneObject* storeShortOfCoins = nullptr;
    SceneObject* playerShortOfCoins = nullptr;
    SceneObject* coinCounter = nullptr;
    Text* coinAmount = nullptr;  // the wallet's label
    SceneObject* loading = nullptr;
};

// Each builds its panel into `panels`, with its screen behaviour on it and its buttons bound
// to that behaviour; MenuScene.cpp then points the behaviours at the panels they switch to.
void buildMainMenuPanel(SceneObject& ui, MenuPanels& panels);
void buildMissionsPanel(SceneObject& ui, MenuPanels& panels, Missions& missions);
void buildCharacterPanel(SceneObject& ui, MenuPanels& panels);
void buildStorePanel(SceneObject& ui, MenuPanels& panels);
// After the character and store panels: each popup's OKAY goes back to its screen.
void buildPopups(SceneObject& ui, MenuPanels& panels);
void buildWorldPanels(SceneObject& ui, MenuPanels& panels);
void buildCreditsPanel(SceneObject& ui, MenuPanels& panels);
void buildExitPanel(SceneObject& ui, MenuPanels& panels);
void buildCoinCounter(SceneObject& ui, MenuPanels& panels);

namespace menukit {

inline constexpr Vec2 kCentre{0.5f, 0.5f};

// A full-screen screen panel: a dim veil over the backdrop that also takes stray presses.
SceneObject& screen(const std::string& name, SceneObject& ui);
// A rounded card of the run overlay's look, centred at `y`.
SceneObject& card(SceneObject& parent, const std::string& name, Vec2 size, float y = 0.f);
// A screen's title in the overlay's gold.
void title(SceneObject& parent, const std::string& text, float y, float size = 72.f);
// A button whose caption is set in a given size (the overlay's scales with the height).
Button& textButton(const std::string& name, SceneObject& parent, Vec2 at, Vec2 size,
                   const std::string& caption, const Vec4& tint, float fontSize);
// A wide button with a caption and a smaller line under it.
Button& choiceButton(const std::string& name, SceneObject& parent, float y, const std::string& caption,
                     const std::string& detail, const Vec4& tint);

}  // namespace menukit

}  // namespace dl
