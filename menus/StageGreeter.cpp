/*
 * Polls the shared character index and fires "Greet" once per change; greeted_ starts at -1, so
 * the first valid index greets too.
 */
#include "menus/StageGreeter.h"

#include "menus/Playerselection_QLmtone.h"

void StageGreeter::onFrame() {
    const int index = Playerselection_QLmtone::PlayerIndex;
    if (index == greeted_ || index < 0 || index >= static_cast<int>(figures.size())) return;
    greeted_ = index;
    if (dl::Animator* figure = figures[static_cast<std::size_t>(index)].get())
        figure->setTrigger("Greet");
}
