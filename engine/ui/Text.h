#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace dl {

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// A label. The font size is in canvas units, so it scales with the canvas like the layout.
// Labels do not catch pointer presses unless asked to.
class Text : public Graphic {
  public:
    Text() : Graphic(false) {}

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    float fontSize() const { return fontSize_; }
    void setFontSize(float size) { fontSize_ = size; }
    TextAlignment alignment() const { return alignment_; }
    void setAlignment(TextAlignment alignment) { alignment_ = alignment; }
    bool bold() const { return bold_; }
    void setBold(bool on) { bold_ = on; }
    // Drawn in capitals whatever the case of its text: a caption's style, for texts that come
    // in either case (the text itself is kept as set).
    bool allCaps() const { return allCaps_; }
    void setAllCaps(bool on) { allCaps_ = on; }
    std::string shownText() const;

  private:
    std::string text_;
    float fontSize_ = 32.f;
    TextAlignment alignment_ = TextAlignment::MiddleCenter;
    bool bold_ = false;
    bool allCaps_ = false;
};

}  // namespace dl
