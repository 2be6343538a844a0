#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/ParticleSettings.h"

namespace dl {

struct Particle {
    Vec3 position{0.f};  // world space (or local to the object when not worldSpace)
    Vec3 velocity{0.f};
    float age = 0.f;
    float lifetime = 1.f;

    float life() const { return lifetime > 0.f ? age / lifetime : 1.f; }  // 0 → 1
};

// Simple CPU particles. The render subsystem steps every enabled effect once per frame by
// the scaled frame time (unscaled if the settings say so), in the frame step, so effects
// run the same with or without a window.
class ParticleEffect : public Component {
  public:
    ParticleEffect() = default;
    explicit ParticleEffect(const ParticleSettings& settings) : settings(settings) {}
    ~ParticleEffect() override;

    ParticleSettings settings;

    void play();
    // Ends emission; the living particles fade out unless cleared.
    void stop(bool clear = false);
    void emit(int count);
    bool isPlaying() const { return playing_; }
    // Playing or with particles left.
    bool isAlive() const { return playing_ || !particles_.empty(); }

    void step(float dt);

    const std::vector<Particle>& particles() const { return particles_; }
    std::size_t particleCount() const { return particles_.size(); }
    Vec4 colourOf(const Particle& p) const;
    float sizeOf(const Particle& p) const;
    // Where a particle is drawn.
    Vec3 worldPosition(const Particle& p) const;

    static const std::vector<ParticleEffect*>& enabledEffects();

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    void spawnOne();
    void emitOverTime(float dt);

    std::vector<Particle> particles_;
    float cycleTime_ = 0.f;
    float emitDebt_ = 0.f;
    bool playing_ = false;
};

}  // namespace dl
