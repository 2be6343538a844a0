#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

// On the character screen: shows the price tag only while the runner shown is still for sale,
// so an owned runner (the free one, or one just bought) has no price under its feet.
class PriceTagForSale : public dl::Behaviour {
  public:
    dl::ObjectRef tag;

  protected:
    void onFrame() override;
};
