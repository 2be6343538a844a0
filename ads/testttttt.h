#pragma once

#include "engine/core/Behaviour.h"

// The ad test panel's buttons, one handler each, for checking the ad set-up on a device. They
// call the managers directly, on every platform (a tester wants to see what a network does
// wherever the panel is opened); a manager that does not exist is skipped.
class testttttt : public dl::Behaviour {
  public:
    void Showbanner1();
    void Hidebanner1();
    void Showbanner2();
    void Hidebanner2();
    void ShowIntersFB();
    void ShowRewardFB();
    void Showbanner1Z();
    void Hidebanner1Z();
    void ShowVideoZ();
    void ShowInters1Z();
    void ShowInters2Z();
    void ShowRewardZ();
};
