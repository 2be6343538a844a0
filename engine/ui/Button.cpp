#include "engine/ui/Button.h"

#include "engine/core/SceneObject.h"

namespace dl {

const std::string& Button::argument() const {
    return argument_.empty() ? object().name() : argument_;
}

void Button::clearHandlers() {
    click_.clear();
    press_.clear();
    release_.clear();
}

void Button::run(const std::vector<Handler>& handlers) {
    // A copy: a handler may add handlers to this button (a screen binding its next screen).
    std::vector<Handler> calls = handlers;
    std::string name = argument();
    for (const Handler& call : calls)
        if (call) call(name);
}

}  // namespace dl
