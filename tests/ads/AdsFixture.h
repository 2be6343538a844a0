#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdIdentifiers.h"
#include "ads/AdsManagerN.h"
#include "ads/FBADsManagertwo.h"
#include "engine/ads/SimulatedAdNetworks.h"
#include "engine/audio/AudioSubsystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSubsystem.h"
#include "engine/platform/Platform.h"
#include "engine/store/Prefs.h"
#include "engine/ui/UiSubsystem.h"
#include "scenes/ads/AdManagerObjects.h"
#include "tests/support/AdStatics.h"

namespace ads_test {

// Every static of the ad managers back to a fresh process.
inline void resetAdStatics() {
    dl::test::resetAdStatics();
    dl::Platform::setActsAsAndroid(false);
}

// An engine with input, UI, silent audio and the simulated networks, set up as the game's
// accounts are, in the order the game adds them.
class AdsTest : public ::testing::Test {
  protected:
    explicit AdsTest(dl::SimulatedAdSettings settings = simulatedAdAccounts()) {
        dl::Log::setEcho(false);
        dl::Log::clear();
        dl::Prefs::deleteAll();
        resetAdStatics();
        auto device = std::make_unique<dl::NullAudioDevice>();
        silent = device.get();
        audio = std::make_unique<dl::AudioSubsystem>(std::move(device));
        ads = std::make_unique<dl::SimulatedAdNetworks>(std::move(settings));
        engine.addSubsystem(input);
        engine.addSubsystem(ui);
        engine.addSubsystem(*audio);
        engine.addSubsystem(*ads);
    }
    ~AdsTest() override {
        engine.shutdown();
        resetAdStatics();
    }

    // The managers as a scene makes them, after their first frame.
    void makeManagers() {
        dl::ensureAdManagers();
        frames(1);
        fb = FBADsManagertwo::Instance.get();
        zentri = AdsManagerN::Instance.get();
    }

    void frames(int n) { engine.runFrames(n); }
    void seconds(double s) { engine.runSeconds(s); }

    // A scripted click: pressed in one frame, released (a click) in the next.
    bool click(const std::string& name) {
        if (!dl::UiSubsystem::findActiveControl(name)) return false;
        input.push(dl::InputEvent::click(name));
        frames(2);
        return true;
    }
    void key(dl::Key k, bool down) {
        input.push(down ? dl::InputEvent::keyDown(k) : dl::InputEvent::keyUp(k));
        frames(1);
    }

    // The log lines that contain any of the given texts, in order.
    static std::vector<std::string> linesWith(std::initializer_list<const char*> texts) {
        std::vector<std::string> out;
        for (const std::string& l : dl::Log::lines())
            if (std::any_of(texts.begin(), texts.end(),
                            [&](const char* t) { return l.find(t) != std::string::npos; }))
                out.push_back(l);
        return out;
    }
    static int count(const std::string& line) {
        const auto& lines = dl::Log::lines();
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }

    dl::SimulatedAdNetworks& networks() { return *ads; }
    dl::SimulatedPrimaryNetwork& primary() { return ads->primary(); }
    dl::SimulatedSecondaryNetwork& secondary() { return ads->secondary(); }
    dl::AdScreen& screen() { return ads->screen(); }

    dl::Engine engine;
    dl::InputSubsystem input;
    dl::UiSubsystem ui{&input};
    dl::NullAudioDevice* silent = nullptr;
    std::unique_ptr<dl::AudioSubsystem> audio;
    std::unique_ptr<dl::SimulatedAdNetworks> ads;
    FBADsManagertwo* fb = nullptr;
    AdsManagerN* zentri = nullptr;
};

}  // namespace ads_test
