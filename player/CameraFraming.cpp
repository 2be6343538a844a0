#include "player/CameraFraming.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "links/RunLinks.h"
#include "links/SoundController.h"
#include "player/PlayerController_QLMTone.h"

namespace {

bool isDown(const PlayerController_QLMTone& r) {
    return r.CurrentState == PlayerStates::PlayerDead || r.CurrentState == PlayerStates::empty;
}

float smooth(float t) {
    return t * t * (3.f - 2.f * t);
}

}  // namespace

void CameraFraming::onStart() {
    restPosition_ = transform().localPosition();
    restEuler_ = transform().localEulerAngles();
}

void CameraFraming::onFrame() {
    const PlayerController_QLMTone* r = runner.get();
    const bool down = r && isDown(*r);
    if (down && !down_) crashed();
    down_ = down;
    const float dt = dl::Time::deltaTime();
    away_ = dl::moveTowards(away_, down ? 1.f : 0.f, dt / kEaseSeconds);
    const bool flying = r && r->CurrentState == PlayerStates::fly;
    flight_ = dl::moveTowards(flight_, flying ? 1.f : 0.f, dt / kFlightEaseSeconds);
    shake_ = std::max(0.f, shake_ - dt);
    shakeClock_ += dt;
    place();
}

void CameraFraming::crashed() {
    shake_ = kShakeSeconds;
    shakeClock_ = 0.f;
    if (SoundController* sound = runlinks::find<SoundController>())
        sound->playSoundFromName(kCrashSound);
    dl::Platform::vibrate(kBuzzMilliseconds);
}

void CameraFraming::place() {
    // A fixed, fast wobble on three unrelated frequencies, fading with the square of the time
    // left: hard at the hit, gone in well under half a second. No random draws, so a replay
    // of the run sees the same.
    const float fade = shakeLeft() * shakeLeft();
    const float t = shakeClock_;
    const dl::Vec3 jolt{kShakeUnits * fade * std::sin(t * 71.f),
                        kShakeUnits * fade * std::sin(t * 53.f + 1.3f), 0.f};
    const float roll = kShakeRoll * fade * std::sin(t * 43.f + 0.7f);
    const float away = smooth(away_);
    transform().setLocalPosition(restPosition_ + dl::Vec3(0.f, kStandUp, -kStandBack) * away +
                                 jolt);
    const float lookDown = kFlightPitch * smooth(flight_);
    transform().setLocalEulerAngles(restEuler_ + dl::Vec3(lookDown, 0.f, roll));
}
