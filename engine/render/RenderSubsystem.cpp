/*
 * Runs the rendering part of each frame: effects step first, then visibility is updated, then
 * endFrame() gathers a scene, draws it and saves the requested screenshots. Live subsystems are
 * kept in a shared list in order of creation, from which current() takes the newest.
 */
#include "engine/render/RenderSubsystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/WorldBend.h"

namespace dl {
namespace {

std::vector<RenderSubsystem*>& live() {
    static std::vector<RenderSubsystem*> subsystems;
    return subsystems;
}

}  // namespace

RenderSubsystem::RenderSubsystem() {
    live().push_back(this);
}

// Delegating registers the subsystem once. The device is not owned and must outlive its use here.
RenderSubsystem::RenderSubsystem(RenderDevice& device) : RenderSubsystem() {
    device_ = &device;
}

// Removal is by value, so subsystems may be destroyed in any order.
RenderSubsystem::~RenderSubsystem() {
    auto& l = live();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

RenderSubsystem* RenderSubsystem::current() {
    return live().empty() ? nullptr : live().back();
}

void RenderSubsystem::setScreenSize(int width, int height) {
    // At least 1, so screenAspect() never divides by zero.
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

float RenderSubsystem::screenAspect() const {
    return float(width_) / float(height_);
}

void RenderSubsystem::requestScreenshot(std::string path) {
    screenshots_.push_back(std::move(path));
}

// The scene holds plain pointers and owns nothing, so it must not outlast the objects or this
// subsystem.
RenderScene RenderSubsystem::collectScene() const {
    RenderScene scene;
    scene.width = width_;
    scene.height = height_;
    scene.cameras = Camera::byDepth();
    for (MeshRenderer* r : MeshRenderer::all())
        if (r->isActiveAndEnabled() && r->mesh()) scene.renderers.push_back(r);
    scene.effects = ParticleEffect::enabledEffects();
    scene.sun = Light::sun();
    scene.bendOffset = ShaderGlobals::getGlobalVector(WorldBend::kGlobalName);
    scene.timeStopped = Time::timeScale() == 0.f;
    scene.visibility = &visibility_.lastPass();
    return scene;
}

void RenderSubsystem::frameStep(float dt, float unscaledDt) {
    // A copy: an effect may be switched off by what it touches.
    const std::vector<ParticleEffect*> effects = ParticleEffect::enabledEffects();
    for (ParticleEffect* e : effects) e->step(e->settings.unscaledTime ? unscaledDt : dt);
}

void RenderSubsystem::afterFrame() {
    visibility_.update(screenAspect());
}

void RenderSubsystem::endFrame() {
    // Must come before drawFrame(), or a device that keeps an unchanged picture might not draw the
    // one to be saved.
    if (!screenshots_.empty()) device_->requestRedraw();
    device_->drawFrame(device_->drawsScenes() ? collectScene() : RenderScene{});
    std::vector<std::string> paths;
    // Emptied before saving, so a request made meanwhile waits for the next frame. With several
    // paths, the last result is the one kept.
    paths.swap(screenshots_);
    for (const std::string& path : paths) lastScreenshotSaved_ = device_->saveScreenshot(path);
}

}  // namespace dl
