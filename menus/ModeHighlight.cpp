/*
 * Both tints start from the stored colours every frame, so dimming never builds up.
 */
#include "menus/ModeHighlight.h"

#include "run_ui/MissionSSSS.h"

void ModeHighlight::onFrame() {
    const bool training = MissionSSSS::Train == 1;
    if (normalRun) normalRun->setColor(training ? dim(normalColour) : normalColour);
    if (trainingRun) trainingRun->setColor(training ? trainingColour : dim(trainingColour));
}

dl::Vec4 ModeHighlight::dim(const dl::Vec4& colour) const {
    // Alpha stays as it was: at 0.4, white turns grey, not see-through.
    return {colour.x * dimmed, colour.y * dimmed, colour.z * dimmed, colour.w};
}
