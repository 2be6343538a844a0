/*
 * Answers a screenshot request with a log line and false, writing nothing.
 */
#include "engine/render/NullRenderDevice.h"

#include "engine/core/Log.h"

namespace dl {

bool NullRenderDevice::saveScreenshot(const std::string& path) {
    Log::line("No screenshot without a window: " + path + " not saved");
    return false;
}

}  // namespace dl
