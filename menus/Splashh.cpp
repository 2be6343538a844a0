/*
 * Restores normal time before starting the coroutine that waits and then requests the menu.
 */
#include "menus/Splashh.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

void Splashh::onStart() {
    dl::Time::setTimeScale(1.f);
    startSequence(openMenu());
}

dl::Sequence Splashh::openMenu() {
    co_await dl::waitSeconds(kWait);
    dl::SceneManager::loadSceneInBackground("MainMenu");
}
