#pragma once

#include "engine/core/Behaviour.h"

// On the start dialog, which holds the run at time scale 0: closes it as soon as time runs,
// whichever control let it run (the tap on the dialog, or the back key acting as Resume).
class StartDialogCloser : public dl::Behaviour {
  protected:
    void onFrame() override;
};
