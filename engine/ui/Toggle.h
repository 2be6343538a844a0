#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Selectable.h"

namespace dl {

class Image;

// An on/off control. A click flips it and tells the value handlers; its image (on the same
// object unless set) can be tinted with the configured normal and pressed colours.
class Toggle : public Selectable {
  public:
    using ValueHandler = std::function<void(bool)>;

    bool isOn() const { return isOn_; }
    // Handlers run only when the value really changes (and notify is true).
    void setIsOn(bool on, bool notify = true);
    void addValueHandler(ValueHandler handler) { handlers_.push_back(std::move(handler)); }

    Vec4 normalColor() const { return normalColor_; }
    void setNormalColor(const Vec4& color) { normalColor_ = color; }
    Vec4 pressedColor() const { return pressedColor_; }
    void setPressedColor(const Vec4& color) { pressedColor_ = color; }

    Image* image() const;
    void setImage(Image* image);

  protected:
    // The toggle's own click handling: flips the value.
    void onPointerClick() override { setIsOn(!isOn_); }

  private:
    bool isOn_ = true;
    std::vector<ValueHandler> handlers_;
    Vec4 normalColor_{1.f, 1.f, 1.f, 1.f};
    Vec4 pressedColor_{0.78f, 0.78f, 0.78f, 1.f};
    Ref<Image> image_;
};

}  // namespace dl
