#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"

// Hides its object's children at start and reveals them, in random order, after `delay`
// seconds: batches are so large that with a positive delay they all appear together; with
// no delay one appears per frame.
class DealyedActivation : public dl::Behaviour {
  public:
    float delay = 0.f;                   // seconds
    std::vector<dl::ObjectRef> childs;  // the children still hidden

  protected:
    void onStart() override;

  private:
    dl::Sequence reveal();
    void revealOne();
};
