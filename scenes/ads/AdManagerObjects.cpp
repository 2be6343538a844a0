/*
 * Creates an ad manager only while its static `Instance` is empty, so repeated calls to
 * `ensureAdManagers` add no duplicates. The two checks are independent: if one manager is gone,
 * only that one is made again.
 */
#include "scenes/ads/AdManagerObjects.h"

#include "ads/AdIdentifiers.h"
#include "ads/AdsManagerN.h"
#include "ads/FBADsManagertwo.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectLayout.h"

namespace dl {
namespace {

void makePrimaryManager() {
    SceneObject& o = SceneObject::create("FBADsManager");
    // A layout over the screen, so that the manager hears when the screen changes size.
    o.addComponent<RectLayout>().fillParent();
    // The identifiers are assigned after `addComponent` returns, so code that runs while the
    // component is being added cannot see them yet.
    auto& manager = o.addComponent<FBADsManagertwo>();
    const AdIdentifiers& ids = AdIdentifiers::build();
    manager.Banner_ID = ids.Banner_ID;
    manager.Banner_ID2 = ids.Banner_ID2;
    manager.Interstitial_ID = ids.Interstitial_ID;
    manager.Interstitial_ID2 = ids.Interstitial_ID2;
    manager.Rewarded_ID = ids.Rewarded_ID;
}

void makeSecondaryManager() {
    SceneObject::create("AdsManagerN").addComponent<AdsManagerN>()._zentriid =
        AdIdentifiers::build().zentriId;
}

}  // namespace

void ensureAdManagers() {
    if (!FBADsManagertwo::Instance) makePrimaryManager();
    if (!AdsManagerN::Instance) makeSecondaryManager();
}

}  // namespace dl
