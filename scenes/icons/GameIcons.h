#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace dl {

// The game's symbols: buttons, counters, power-ups and the character stage.
enum class Icon {
    Coin,
    Star,
    Heart,
    Magnet,
    Multiplier,  // "x2" badge
    Jetpack,
    Shoe,
    Pause,
    Play,
    Home,
    Restart,
    Close,
    Check,
    Lock,
    SoundOn,
    SoundOff,
    ArrowLeft,
    ArrowRight,
    ArrowUp,
    ArrowDown,
    Circle,
    Ring,
    SoftDot,  // round spot fading to the edge: particles
    Share,    // three dots joined from the left one
};

class GameIcons {
  public:
    // A white-on-clear symbol (tint it with the material or image colour), clamped edges.
    static std::shared_ptr<Texture> icon(Icon icon, int size = 128);
};

}  // namespace dl
