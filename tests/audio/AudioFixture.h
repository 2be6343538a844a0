/*
 * Sources made here play through the engine's audio subsystem into a device whose voices a test
 * can inspect one by one.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSubsystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Engine.h"

// A fresh engine with the silent back end; `device` shows what a phone would be playing.
class AudioFixture : public ::testing::Test {
  protected:
    AudioFixture() {
        auto silent = std::make_unique<dl::NullAudioDevice>();
        // Taken before the move below, which leaves `silent` empty; the pointer owns nothing and
        // must not be used once `engine` is gone.
        device = silent.get();
        engine.addSubsystem(std::make_unique<dl::AudioSubsystem>(std::move(silent)));
    }

    dl::AudioSource& makeSource(const char* name = "speaker") {
        return dl::SceneObject::create(name).addComponent<dl::AudioSource>();
    }

    static dl::AudioClipPtr clip(const char* name, double seconds) {
        return dl::AudioClip::silence(name, seconds);
    }

    dl::Engine engine;
    dl::NullAudioDevice* device = nullptr;
};
