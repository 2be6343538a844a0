/*
 * Schedules the scene load by method name, so PlayGame must be registered before onStart runs;
 * justOnce turns later calls into no-ops.
 */
#include "menus/LoadingMenu.h"

#include "engine/core/SceneManager.h"

LoadingMenu::LoadingMenu() {
    registerMethod("PlayGame", &LoadingMenu::PlayGame);
}

void LoadingMenu::onStart() {
    invoke("PlayGame", kWait);
}

void LoadingMenu::PlayGame() {
    if (!justOnce) dl::SceneManager::loadScene("gameplay");
    justOnce = true;
}
