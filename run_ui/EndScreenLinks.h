#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/Text.h"

// On the end screen: what its star and share buttons do in this build. The overlay raises its
// leaderboard and share events for outside services; there is no leaderboard service here, so
// the star asks the player to rate the game on its store page, and share hands a line with the
// best distance to the platform's share sheet. A desktop has none and copies the line to the
// clipboard instead; `notice` says so on screen for a few seconds. (The heart opens the
// publisher's page through the overlay's own link.)
class EndScreenLinks : public dl::Behaviour {
  public:
    static constexpr float kNoticeSeconds = 2.5f;

    dl::Ref<dl::Text> notice;

    // "I ran 1234 m in Dashline! Can you beat that?" with the saved best distance.
    static std::string shareText();

  protected:
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;

  private:
    void rate(const void*, const dl::EventArgs&);
    void share(const void*, const dl::EventArgs&);
    void say(const std::string& text);

    float noticeLeft_ = 0.f;
};
