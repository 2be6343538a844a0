/*
 * Turns a scene into a frame in two stages: prepare() builds every camera's draw list and
 * particles and the overlay's layout, then submit() draws from them. Between the two, if the
 * redraw rule asks for it, record() notes what the picture depends on and shouldDraw() compares
 * that with the last frame drawn, so an unchanged frame ends there. The passes filled by prepare()
 * are shared by all later steps, which is why it must run first. GL programs and the instance
 * buffer come from ensureReady(), which works again after contextLost() has dropped them.
 */
#include "platform/sdl/internal/GlRenderDevice.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ViewVolume.h"
#include "platform/sdl/PngWriter.h"
#include "platform/sdl/internal/GlOverlay.h"
#include "platform/sdl/internal/GlShaders.h"

namespace dl {
namespace {

// Copies of meshes and textures whose owners are gone are freed this often (frames).
constexpr long long kPurgeInterval = 120;

void uniform(GLint location, const Vec3& v) {
    glUniform3f(location, v.x, v.y, v.z);
}
void uniform(GLint location, const Vec4& v) {
    glUniform4f(location, v.x, v.y, v.z, v.w);
}

// A steady clock, so changing the system time cannot stretch or cut the wait in shouldDraw().
double secondsNow() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

GlRenderDevice::GlRenderDevice() = default;

// Deletes a GL name, so the context must still be current unless contextLost() has already zeroed
// it.
GlRenderDevice::~GlRenderDevice() {
    if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
}

// Nothing is deleted here: the old names mean nothing in a new context and could even match new
// objects there. Clearing failed_ gives the programs another try, and the redraw request is needed
// because the frame records may still match a picture that no longer exists.
void GlRenderDevice::contextLost() {
    program_.forget();
    plain_.forget();
    meshes_.forget();
    textures_.forget();
    particles_.forget();
    scaled_.forget();
    instanceBuffer_ = 0;
    if (overlay_) overlay_->contextLost();
    failed_ = false;
    redrawRequested_ = true;
}

void GlRenderDevice::setRenderScale(float scale) {
    // NaN would pass through clamp unchanged, so anything not finite becomes 1 first. Otherwise
    // 0.1 becomes 0.25 and 2 becomes 1.
    renderScale_ = std::isfinite(scale) ? std::clamp(scale, 0.25f, 1.f) : 1.f;
    redrawRequested_ = true;
}

// Builds the world's programs and the instance buffer once. After a failure it returns false
// straight away, without compiling or logging again, until contextLost() resets failed_.
bool GlRenderDevice::ensureReady() {
    if (program_.ready()) return true;
    if (failed_) return false;
    if (!program_.build("world", GlShaders::kWorldVertex, GlShaders::kWorldFragment)) {
        failed_ = true;  // said once; the screen stays cleared
        return false;
    }
    glGenBuffers(1, &instanceBuffer_);
    // glUniform calls act on the program in use, so use() has to come first. The value stays in
    // the program, so texture unit 0 is set just this once.
    program_.use();
    glUniform1i(program_.uniform("uTexture"), 0);
    // Without a texture a surface samples plain white: the same picture without the fetch, a
    // good share of a software renderer's time. Without this program, the first one serves.
    const std::string plain = std::string("#define UNTEXTURED\n") + GlShaders::kWorldFragment;
    // build() puts the version line ahead of the define, as GLSL wants #version before anything
    // else. If this fails, plain_ is not ready and setMaterial() picks program_ instead.
    if (!plain_.build("untextured world", GlShaders::kWorldVertex, plain)) plain_.forget();
    return true;
}

void GlRenderDevice::setWindow(int width, int height, int frameX, int frameY) {
    windowWidth_ = width;
    windowHeight_ = height;
    frameX_ = frameX;
    frameY_ = frameY;
}

void GlRenderDevice::drawFrame(const RenderScene& scene) {
    // Counts every call, including frames that are then skipped, so unused copies are freed even
    // while the picture stands still.
    if (++frames_ % kPurgeInterval == 0) {
        meshes_.purge();
        textures_.purge();
    }
    // The first frame (the splash) builds only what it draws; the world's programs are built
    // on the next one, while the splash still shows.
    if (frames_ > 1) ensureReady();
    prepare(scene);
    if (rule_.onlyWhenChanged) record(scene);
    // Without the rule every frame is drawn and nothing is recorded.
    drew_ = !rule_.onlyWhenChanged || shouldDraw(scene);
    if (!drew_) return;
    submit(scene);
    redrawRequested_ = false;
    lastDrawn_ = secondsNow();
    if (rule_.onlyWhenChanged) {
        // Swapped only after a frame is really drawn, so a change that was put off still differs
        // from the drawn record on the next frame. Swapping also avoids a copy; record() clears
        // the old contents before writing.
        drawnWorld_.swap(world_);
        drawnUi_.swap(ui_);
    }
}

// Every camera's draw list and particles, and the overlay's layout: the whole picture,
// before any of it reaches GL.
void GlRenderDevice::prepare(const RenderScene& scene) {
    width_ = scene.width;
    height_ = scene.height;
    // Resizing keeps the passes that already exist, so their lists and particle buffers can be
    // reused from frame to frame.
    passes_.resize(scene.cameras.size());
    for (std::size_t i = 0; i < scene.cameras.size(); ++i) {
        CameraPass& pass = passes_[i];
        const Camera& camera = *scene.cameras[i];
        pass.camera = &camera;
        // The view volume is rebuilt before the draw list, which is built against it.
        pass.view.emplace(camera, scene.aspect(), scene.bendOffset);
        pass.viewProjection = camera.viewProjection(scene.aspect());
        pass.list.build(scene.renderers, *pass.view, scene.visibility);
        particles_.prepare(scene.effects, camera, pass.particles);
    }
    if (overlay_) overlay_->prepare(width_, height_);
}

// Writes everything the picture depends on into world_ and ui_. It reads the passes and the
// overlay's layout, so prepare() must have run for this frame. Any new input that alters the
// world's look has to be added here too, or frames that differ only in it will count as unchanged.
void GlRenderDevice::record(const RenderScene& scene) {
    world_.clear();
    ui_.clear();
    if (overlay_) overlay_->record(ui_);
    world_.add(width_);
    world_.add(height_);
    // A world hidden under the overlay changes nothing on screen, however it moves.
    const bool hidden = overlay_ && overlay_->hidesWorld();
    world_.add(hidden);
    if (hidden) return;
    world_.add(renderScale_);
    const Light* sun = scene.sun;
    world_.add(sun ? sun->direction() : Vec3(0.f));
    world_.add(sun ? sun->colour * sun->intensity : Vec3(0.f));
    world_.add(sun ? sun->ambient : Vec3(1.f));
    // The count goes in ahead of the passes, so adding or removing a camera changes the record.
    world_.add(passes_.size());
    for (const CameraPass& pass : passes_) {
        const Camera& c = *pass.camera;
        world_.add(c.viewportRect);
        world_.add(c.clearMode);
        world_.add(c.clearColour);
        world_.add(c.fog.enabled);
        world_.add(c.fog.colour);
        world_.add(c.fog.start);
        world_.add(c.fog.end);
        world_.add(pass.viewProjection);
        world_.add(c.transform().position());
        world_.add(c.transform().forward());
        world_.add(pass.view->bend().coefficients());
        pass.list.record(world_);
        GlParticleDrawer::record(pass.particles, world_);
    }
}

// A requested redraw goes ahead at once, and an unchanged frame is skipped. A light change,
// meaning only the overlay differs or time is stopped, waits until lightPeriod seconds have passed
// since the last drawing; any other change of the world is drawn immediately. With a period of
// 0.1, an overlay change 0.04 s after the last drawing is held back and looked at again next
// frame.
bool GlRenderDevice::shouldDraw(const RenderScene& scene) const {
    if (redrawRequested_) return true;
    const bool worldChanged = !(world_ == drawnWorld_);
    if (!worldChanged && ui_ == drawnUi_) return false;
    const bool light = !worldChanged || scene.timeStopped;
    return !light || secondsNow() - lastDrawn_ >= rule_.lightPeriod;
}

// Whether the first camera clears every pixel of the frame it draws into: then nothing else
// need clear it (a clear costs a software renderer a pass over every pixel and sample).
bool GlRenderDevice::firstCameraClearsFrame() const {
    if (passes_.empty()) return false;
    const Camera& c = *passes_.front().camera;
    const Vec4& r = c.viewportRect;
    // The rectangle holds x, y, width and height as fractions of the frame. (0, 0, 1, 1) covers
    // it, while (0.5, 0, 0.5, 1) leaves the left half uncleared.
    return c.clearMode == ClearMode::Colour && r.x <= 0.f && r.y <= 0.f && r.x + r.z >= 1.f &&
           r.y + r.w >= 1.f;
}

void GlRenderDevice::submit(const RenderScene& scene) {
    stats_ = {};
    // Programs are requested only when a camera has something to draw. If they cannot be built,
    // the world is left out, the window is cleared to black and the overlay is still drawn.
    const bool world = !(overlay_ && overlay_->hidesWorld()) && (!drawsWorld() || ensureReady());
    const bool bars = windowWidth_ > width_ || windowHeight_ > height_;
    // The cameras clear only inside the frame, so bars around it need the whole window cleared
    // even when the first camera covers the frame.
    if (bars || !world || !firstCameraClearsFrame()) clearWindow();
    if (world) drawWorld(scene);
    if (overlay_) {
        // The cameras may have left a smaller viewport, so the whole frame's is set again. The
        // overlay is drawn at full resolution, whatever the render scale.
        glViewport(frameX_, frameY_, width_, height_);
        stats_.drawCalls += overlay_->submit();
    }
}

// Whether any camera has something to draw: cameras that only clear need no program.
bool GlRenderDevice::drawsWorld() const {
    return std::any_of(passes_.begin(), passes_.end(), [](const CameraPass& p) {
        return !p.list.opaque().empty() || !p.list.blended().empty() || !p.particles.empty();
    });
}

void GlRenderDevice::clearWindow() {
    // glClear ignores the viewport but obeys the scissor and the depth mask, so both are reset
    // before clearing.
    glDisable(GL_SCISSOR_TEST);
    // The window's size is zero until setWindow() is called; the frame's size then stands in for
    // it.
    glViewport(0, 0, std::max(windowWidth_, width_), std::max(windowHeight_, height_));
    glDepthMask(GL_TRUE);
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlRenderDevice::drawWorld(const RenderScene& scene) {
    // A frame of 1280 × 720 at scale 0.5 gives 640 × 360. The lower limit of 1 keeps a tiny frame
    // from rounding to an empty picture.
    const int w = std::max(1, int(std::lround(float(width_) * renderScale_)));
    const int h = std::max(1, int(std::lround(float(height_) * renderScale_)));
    // At full scale the sizes are equal and bind() is not even tried. If bind() fails, the world
    // is drawn straight into the window at full size.
    const bool scaled = (w < width_ || h < height_) && scaled_.bind(w, h);
    if (!scaled) {
        for (const CameraPass& pass : passes_)
            drawCamera(scene, pass, frameX_, frameY_, width_, height_);
        return;
    }
    // clearWindow() ran on the window's framebuffer, not on this one, so whatever the last frame
    // left here must be cleared separately.
    if (!firstCameraClearsFrame()) {
        glDisable(GL_SCISSOR_TEST);
        glViewport(0, 0, w, h);
        glDepthMask(GL_TRUE);
        glClearColor(0.f, 0.f, 0.f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (const CameraPass& pass : passes_) drawCamera(scene, pass, 0, 0, w, h);
    // Also binds the window's framebuffer again, which the overlay drawn next depends on.
    scaled_.present(frameX_, frameY_, width_, height_);
}

void GlRenderDevice::clear(const Camera& camera, int x, int y, int w, int h) {
    if (camera.clearMode == ClearMode::Nothing) return;
    // The scissor confines the clear to this camera's rectangle, so what other cameras drew
    // outside it survives.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    glDepthMask(GL_TRUE);
    // Depth is cleared even when colour is kept, so this camera's surfaces are not hidden behind
    // those of an earlier one.
    GLbitfield bits = GL_DEPTH_BUFFER_BIT;
    if (camera.clearMode == ClearMode::Colour) {
        const Vec4& c = camera.clearColour;
        glClearColor(c.r, c.g, c.b, c.a);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    glClear(bits);
    glDisable(GL_SCISSOR_TEST);
}

// The camera's viewport within the rectangle at (originX, originY) of width × height pixels:
// the game's frame in the window, or the whole off-screen picture when the world is scaled.
void GlRenderDevice::drawCamera(const RenderScene& scene, const CameraPass& pass, int originX,
                                int originY, int width, int height) {
    const Camera& camera = *pass.camera;
    const Vec4& r = camera.viewportRect;
    // With an origin of 40, a width of 1280 and a rectangle starting at 0.5 and 0.5 wide, x is 680
    // and w is 640.
    const int x = originX + int(r.x * float(width)), y = originY + int(r.y * float(height));
    const int w = std::max(1, int(r.z * float(width))), h = std::max(1, int(r.w * float(height)));
    clear(camera, x, y, w, h);
    if (!program_.ready()) return;  // nothing to draw yet (see drawsWorld)
    // The mask must come after the clear, which would wipe its depth, and before the batches,
    // which are tested against it.
    if (overlay_) {
        // The overlay covers the frame at (originX, originY); only this camera's part is marked.
        glViewport(originX, originY, width, height);
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, y, w, h);
        stats_.drawCalls += overlay_->maskOpaque();
        glDisable(GL_SCISSOR_TEST);
    }
    glViewport(x, y, w, h);

    const GlDrawList& list = pass.list;
    stats_.renderersDrawn += list.renderersDrawn();
    stats_.renderersCulled += list.renderersCulled();

    // Uniforms belong to one program, so each needs its own copy of the camera's. program_ comes
    // last and is therefore the one in use afterwards, which is what current_ is set to below.
    for (GlProgram* p : {&plain_, &program_}) {
        if (!p->ready()) continue;
        p->use();
        setCameraUniforms(*p, scene, pass);
    }
    current_ = &program_;
    // All of this camera's matrices are uploaded at once; each batch then reads its own range,
    // starting at firstInstance.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const auto& models = list.models();
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(models.size() * sizeof(Mat4)), models.data(),
                 GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);  // the view mirrors the world; see Mesh

    drawBatches(list.opaque(), camera);
    drawBatches(list.blended(), camera);
    glEnable(GL_DEPTH_TEST);  // a surface drawn on top may have left it off
    program_.use();
    // The last material may have left this at black, as additive ones do, so the camera's fog
    // colour is put back for the particles.
    uniform(program_.uniform("uFogColour"), Vec3(camera.fog.colour));
    stats_.drawCalls += particles_.draw(pass.particles, program_, textures_, stats_.particles);
    // Blended materials leave blending on and depth writes off. Without this reset the next
    // camera's depth clear and the overlay would inherit them.
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

// Sets what stays the same for all of a camera's materials; p must already be in use. With no sun,
// the light colour is zero and the ambient is full white.
void GlRenderDevice::setCameraUniforms(GlProgram& p, const RenderScene& scene,
                                       const CameraPass& pass) {
    const Camera& camera = *pass.camera;
    const ViewVolume& view = *pass.view;
    const Mat4& vp = pass.viewProjection;
    glUniformMatrix4fv(p.uniform("uViewProjection"), 1, GL_FALSE, &vp[0][0]);
    uniform(p.uniform("uEye"), camera.transform().position());
    uniform(p.uniform("uForward"), view.bend().forward());
    glUniform1f(p.uniform("uBendReach"), WorldBend::kSquareReach);
    // Kept for setMaterial(), which sends either this bend or zero for each material.
    bend_ = view.bend().coefficients();
    glUniform2f(p.uniform("uBend"), bend_.x, bend_.y);
    const Light* sun = scene.sun;
    uniform(p.uniform("uLightDirection"), sun ? sun->direction() : Vec3(0.f, -1.f, 0.f));
    uniform(p.uniform("uLightColour"), sun ? sun->colour * sun->intensity : Vec3(0.f));
    uniform(p.uniform("uAmbient"), sun ? sun->ambient : Vec3(1.f));
}

// Puts a material's uniforms, texture and GL state in place. Every state is set both ways, on or
// off, so nothing is carried over from the material before.
void GlRenderDevice::setMaterial(const Material& m, const Camera& camera) {
    const TexturePtr texture = m.mainTexture();
    GlProgram& p = !texture && plain_.ready() ? plain_ : program_;
    if (&p != current_) {
        p.use();
        current_ = &p;
    }
    uniform(p.uniform("uColour"), m.colour());
    glUniform1f(p.uniform("uUnlit"), m.unlit ? 1.f : 0.f);
    // A scrolling offset grows for the whole run; on a repeating texture only its fraction
    // matters, and keeping it small keeps the sampling precise.
    Vec2 offset = m.mainTextureOffset();
    // An offset of 12.25 becomes 0.25 and -0.25 becomes 0.75, the same spot on a repeating
    // texture. With any other wrap mode the whole part matters and is kept.
    if (!texture || texture->wrap == TextureWrap::Repeat) offset -= glm::floor(offset);
    const Vec2 scale = m.textureScale(Material::kMainTexture);
    glUniform4f(p.uniform("uUvTransform"), offset.x, offset.y, scale.x, scale.y);
    const bool fog = m.fog && camera.fog.enabled;
    glUniform2f(p.uniform("uFogRange"), fog ? camera.fog.start : 0.f, fog ? camera.fog.end : 0.f);
    // Glows fade out into fog instead of turning the fog colour.
    uniform(p.uniform("uFogColour"),
            m.blend == BlendMode::Additive ? Vec3(0.f) : Vec3(camera.fog.colour));
    const Vec2 bend = m.bend ? bend_ : Vec2(0.f);
    glUniform2f(p.uniform("uBend"), bend.x, bend.y);
    glBindTexture(GL_TEXTURE_2D, textures_.get(texture));
    if (m.onTop)
        glDisable(GL_DEPTH_TEST);
    else
        glEnable(GL_DEPTH_TEST);
    if (m.doubleSided)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
    switch (m.blend) {
        case BlendMode::Opaque:
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
            break;
        case BlendMode::Transparent:
            // The source is weighted by its alpha and the picture by the rest: alpha 0.25 keeps
            // three quarters of what is behind. Depth is not written, so a see-through surface
            // does not hide those drawn after it.
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
            break;
        case BlendMode::Additive:
            // Adds to the picture without dimming it, so black adds nothing.
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
            glDepthMask(GL_FALSE);
            break;
    }
}

// Points attributes 4 to 7 at the four columns of the instance matrices, advancing once per
// instance. The offset picks the batch's first matrix, since GL 3.3 and ES 3.0 have no draw call
// with a base instance: for firstInstance 10, column 2 starts at byte 10 * 64 + 2 * 16 = 672. The
// vertex array bound at the time stores these pointers, so the mesh's must be bound before.
void GlRenderDevice::bindInstances(std::uint32_t firstInstance) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const std::size_t base = std::size_t(firstInstance) * sizeof(Mat4);
    for (GLuint c = 0; c < 4; ++c) {
        glEnableVertexAttribArray(4 + c);
        glVertexAttribPointer(4 + c, 4, GL_FLOAT, GL_FALSE, sizeof(Mat4),
                              reinterpret_cast<const void*>(base + c * sizeof(Vec4)));
        glVertexAttribDivisor(4 + c, 1);
    }
}

void GlRenderDevice::drawBatches(const std::vector<GlBatch>& batches, const Camera& camera) {
    const Material* current = nullptr;
    for (const GlBatch& b : batches) {
        // Materials are compared by address, so a run of batches sharing one sets it up once. The
        // pointer starts as null, so the first batch of each list sets its material.
        if (b.material != current) {
            setMaterial(*b.material, camera);
            current = b.material;
        }
        const GlMesh& mesh = meshes_.get(b.mesh);
        if (b.submesh >= mesh.submeshes.size()) continue;
        const Submesh& sub = mesh.submeshes[b.submesh];
        if (sub.indexCount == 0) continue;
        glBindVertexArray(mesh.vao);
        bindInstances(b.firstInstance);
        // Indices are 32 bits wide, hence the factor of 4: firstIndex 300 starts at byte 1200.
        glDrawElementsInstanced(GL_TRIANGLES, GLsizei(sub.indexCount), GL_UNSIGNED_INT,
                                reinterpret_cast<const void*>(std::size_t(sub.firstIndex) * 4),
                                GLsizei(b.instanceCount));
        ++stats_.drawCalls;
        // 36 indices drawn for 5 instances count as 12 * 5 = 60 triangles.
        stats_.triangles += int(sub.indexCount / 3 * b.instanceCount);
    }
    // Unbinding keeps later attribute or index buffer changes from landing in the last mesh's
    // vertex array.
    glBindVertexArray(0);
}

std::vector<std::uint8_t> GlRenderDevice::readPixels(int& width, int& height) const {
    width = std::max(windowWidth_, width_);
    height = std::max(windowHeight_, height_);
    std::vector<std::uint8_t> pixels(std::size_t(width) * std::size_t(height) * 4);
    if (pixels.empty()) return pixels;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL counts rows from the bottom; files count them from the top.
    const std::size_t row = std::size_t(width) * 4;
    // Swaps rows from both ends towards the middle. With 5 rows, 0 trades with 4 and 1 with 3,
    // while row 2 stays.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(pixels.begin() + std::ptrdiff_t(std::size_t(y) * row),
                         pixels.begin() + std::ptrdiff_t(std::size_t(y + 1) * row),
                         pixels.begin() + std::ptrdiff_t(std::size_t(height - 1 - y) * row));
    return pixels;
}

bool GlRenderDevice::saveScreenshot(const std::string& path) {
    int w = 0, h = 0;
    std::vector<std::uint8_t> pixels = readPixels(w, h);
    // The window has no use for alpha; a file with holes in it would look broken.
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    return PngWriter::write(path, w, h, pixels);
}

}  // namespace dl
