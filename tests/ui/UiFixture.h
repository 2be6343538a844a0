#pragma once

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputSubsystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiSubsystem.h"

// An engine with input and UI and a 720×1280 canvas on a screen of the same size, so that
// canvas units are pixels until a test changes the screen.
class UiFixture : public ::testing::Test {
  protected:
    UiFixture() {
        dl::Log::setEcho(false);
        dl::Log::clear();
        engine.addSubsystem(input);
        engine.addSubsystem(ui);
    }

    dl::SceneObject& element(const char* name, dl::SceneObject* parent, dl::Vec2 center,
                             dl::Vec2 size) {
        dl::SceneObject& o = dl::createUiObject(name, parent ? parent : &canvas);
        auto* layout = o.getComponent<dl::RectLayout>();
        layout->setAnchor(dl::Vec2{0.f, 0.f});
        layout->setSize(size);
        layout->setAnchoredPosition(center);
        return o;
    }

    // A button whose press, release and click handlers append "press:Name" and so on.
    dl::Button& button(const char* name, dl::Vec2 center, dl::Vec2 size = {200.f, 100.f},
                       dl::SceneObject* parent = nullptr) {
        dl::Button& b = element(name, parent, center, size).addComponent<dl::Button>();
        b.addPressHandler([this](const std::string& n) { calls.push_back("press:" + n); });
        b.addReleaseHandler([this](const std::string& n) { calls.push_back("release:" + n); });
        b.addClickHandler([this](const std::string& n) { calls.push_back("click:" + n); });
        return b;
    }

    void pointer(dl::InputEventType type, dl::Vec2 at) {
        input.push(dl::InputEvent::pointer(type, at));
        engine.frame(dl::Engine::kHeadlessFrame);
    }
    void tap(dl::Vec2 at) {
        pointer(dl::InputEventType::PointerDown, at);
        pointer(dl::InputEventType::PointerUp, at);
    }

    dl::Engine engine;
    dl::InputSubsystem input;
    dl::UiSubsystem ui;
    dl::SceneObject& canvas = dl::createCanvasObject("Canvas");
    std::vector<std::string> calls;
};
