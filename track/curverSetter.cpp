#include "track/curverSetter.h"

#include "engine/render/ShaderGlobals.h"

namespace {
constexpr const char* kOffset = "_Offset";
const dl::Vec4 kRightBend{18.f, -12.f, 0.f, 0.f};
const dl::Vec4 kLeftBend{-18.f, -12.f, 0.f, 0.f};
}  // namespace

curverSetter::curverSetter() {
    registerMethod("BendToRightCurve", &curverSetter::BendToRightCurve);
    registerMethod("BendToLeftCurve", &curverSetter::BendToLeftCurve);
}

void curverSetter::onStart() {
    BendToRightCurve();
}

void curverSetter::BendToRightCurve() {
    targetCurveVector = kRightBend;
    invoke("BendToLeftCurve", kSwingSeconds);
}

void curverSetter::BendToLeftCurve() {
    targetCurveVector = kLeftBend;
    invoke("BendToRightCurve", kSwingSeconds);
}

void curverSetter::onFrame() {
    // A fixed step per frame: the swing takes 540 frames from straight to the first bend
    // (and 900 from one side to the other), however long those frames are.
    curveOffsetValues = dl::moveTowards(curveOffsetValues, targetCurveVector, kStepPerFrame);
    dl::ShaderGlobals::setGlobalVector(kOffset, curveOffsetValues);
}

void curverSetter::onDisable() {
    // The world is drawn straight while the bend is off; the bend itself is kept, and the
    // next frame after re-enabling shows it again.
    dl::ShaderGlobals::setGlobalVector(kOffset, dl::Vec4{0.f});
}
