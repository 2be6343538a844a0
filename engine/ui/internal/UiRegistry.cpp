/*
 * Each list is a function-local static, created on first use, so components can register before
 * any UI subsystem exists.
 */
#include "engine/ui/internal/UiRegistry.h"

namespace dl {

std::vector<Canvas*>& UiRegistry::canvases() {
    static std::vector<Canvas*> list;
    return list;
}

std::vector<RectLayout*>& UiRegistry::layouts() {
    static std::vector<RectLayout*> list;
    return list;
}

std::vector<Selectable*>& UiRegistry::selectables() {
    static std::vector<Selectable*> list;
    return list;
}

}  // namespace dl
