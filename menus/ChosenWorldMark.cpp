/*
 * Rereads the saved choice each frame; a value outside 0 to 2 hides every mark.
 */
#include "menus/ChosenWorldMark.h"

#include "engine/core/SceneObject.h"
#include "menus/OpeningWorld.h"

void ChosenWorldMark::onFrame() {
    const auto chosen = static_cast<std::size_t>(savedOpeningWorld());
    for (std::size_t i = 0; i < marks.size(); ++i)
        if (marks[i]) marks[i]->setActive(i == chosen);
}
