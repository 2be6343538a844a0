#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"

namespace dl {

// A push button. Its handlers get the button's argument, which is the object's name unless
// set (the overlay's handlers compare it with their button names). Press and release
// handlers run for every press and release (a jump button held through a landing);
// click handlers only for a release over the button, after the release handlers.
class Button : public Selectable {
  public:
    using Handler = std::function<void(const std::string&)>;

    const std::string& argument() const;
    void setArgument(std::string argument) { argument_ = std::move(argument); }

    void addClickHandler(Handler handler) { click_.push_back(std::move(handler)); }
    void addPressHandler(Handler handler) { press_.push_back(std::move(handler)); }
    void addReleaseHandler(Handler handler) { release_.push_back(std::move(handler)); }
    void clearHandlers();

    // Handlers bound to a behaviour's method; they do nothing once the behaviour is gone.
    template <class B>
    void bindClick(B& owner, void (B::*method)(const std::string&)) {
        addClickHandler(boundTo(owner, method));
    }
    template <class B>
    void bindClick(B& owner, void (B::*method)()) {
        Ref<B> ref(&owner);
        addClickHandler([ref, method](const std::string&) {
            if (B* b = ref.get()) (b->*method)();
        });
    }
    template <class B>
    void bindPress(B& owner, void (B::*method)(const std::string&)) {
        addPressHandler(boundTo(owner, method));
    }
    template <class B>
    void bindRelease(B& owner, void (B::*method)(const std::string&)) {
        addReleaseHandler(boundTo(owner, method));
    }

  protected:
    void onPointerPress() override { run(press_); }
    void onPointerRelease() override { run(release_); }
    void onPointerClick() override { run(click_); }

  private:
    template <class B>
    static Handler boundTo(B& owner, void (B::*method)(const std::string&)) {
        Ref<B> ref(&owner);
        return [ref, method](const std::string& name) {
            if (B* b = ref.get()) (b->*method)(name);
        };
    }
    void run(const std::vector<Handler>& handlers);

    std::string argument_;
    std::vector<Handler> click_, press_, release_;
};

}  // namespace dl
