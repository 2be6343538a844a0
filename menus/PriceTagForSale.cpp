/*
 * Checks ownership anew each frame, so browsing or buying updates the tag without any
 * notification.
 */
#include "menus/PriceTagForSale.h"

#include "engine/core/SceneObject.h"
#include "menus/CharacterOffers.h"
#include "menus/Playerselection_QLmtone.h"

void PriceTagForSale::onFrame() {
    if (tag) tag->setActive(!characterOwned(Playerselection_QLmtone::PlayerIndex));
}
