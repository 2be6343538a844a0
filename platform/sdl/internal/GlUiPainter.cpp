/*
 * Turns the laid-out UI into one list of vertices, indices and runs, then draws it with GL.
 * prepare must come first in a frame: it rebuilds the geometry on the CPU and works out whether
 * the overlay hides the world. maskOpaque can then mark the opaque parts in the depth buffer
 * before the world is drawn, and submit paints the runs over it. Both share one buffer upload per
 * frame, and both build programs and buffers on first need. record reads the same geometry without
 * touching GL.
 */
#include "platform/sdl/internal/GlUiPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/TextureCanvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSubsystem.h"
#include "platform/sdl/internal/FrameRecord.h"
#include "platform/sdl/internal/GlShaders.h"

namespace dl {
namespace {

// How a plain button looks while held, and while it takes no input.
constexpr Vec4 kPressedTint{0.78f, 0.78f, 0.78f, 1.f};
// Multiplied into the image's own colour, so the alpha here also makes the control half as opaque.
constexpr Vec4 kDisabledTint{0.78f, 0.78f, 0.78f, 0.5f};
constexpr float kLeastTextPixels = 1.f;

Rect scaled(const Rect& r, Vec2 s) {
    return {r.min * s, r.max * s};
}

// The tint the image's control gives it: a toggle's configured colours, a button's looks.
Vec4 controlTint(const Image& image) {
    // The toggle may sit on a parent, but it tints only the one image it names; other images below
    // it fall through to a control on their own object.
    if (const Toggle* t = image.object().getComponentInParent<Toggle>(); t && t->image() == &image)
        return t->isPressed() ? t->pressedColor() : t->normalColor();
    const Selectable* s = image.object().getComponent<Selectable>();
    if (!s) return Vec4(1.f);
    if (!s->interactable()) return kDisabledTint;
    return s->isPressed() ? kPressedTint : Vec4(1.f);
}

// Cut a horizontal or vertical fill down to its amount.
void applyLinearFill(const Image& image, Rect& r, Vec4& uv) {
    // The uv is cut in the same proportion as the rectangle, so the picture is uncovered rather
    // than squeezed. For x from 100 to 300, uv 0 to 1 and an amount of 0.25, the start keeps 100
    // to 150 with uv 0 to 0.25; from the end it keeps 250 to 300 with uv 0.75 to 1.
    const float t = image.fillAmount();
    const bool fromEnd = image.fillOrigin() == 1;
    const int axis = image.fillMethod() == FillMethod::Vertical ? 1 : 0;
    const float length = r.max[axis] - r.min[axis];
    float& uvStart = axis == 0 ? uv.x : uv.y;
    float& uvEnd = axis == 0 ? uv.z : uv.w;
    const float uvLength = uvEnd - uvStart;
    if (fromEnd) {
        r.min[axis] = r.max[axis] - length * t;
        uvStart = uvEnd - uvLength * t;
    } else {
        r.max[axis] = r.min[axis] + length * t;
        uvEnd = uvStart + uvLength * t;
    }
}

// How far an element's transform turns it in the screen's plane, in radians counter-clockwise.
float screenTurn(const Transform& t) {
    // The angle is read from where the rotation sends the x axis, so a quarter turn
    // counter-clockwise gives (0, 1) and about 1.571.
    const Vec3 across = t.rotation() * Vec3(1.f, 0.f, 0.f);
    return std::atan2(across.y, across.x);
}

}  // namespace

// A turned element (a spinner) is drawn turned about its pivot; layout itself knows no turns.
void GlUiPainter::turnAsItsTransform(const RectLayout& layout, std::size_t firstVertex,
                                     Vec2 scale) {
    const float radians = screenTurn(layout.object().transform());
    // No vertices since firstVertex means the element drew nothing, so there is nothing to turn.
    if (std::abs(radians) < 1e-5f || firstVertex == geometry_.vertices().size()) return;
    const Rect r = scaled(layout.screenRect(), scale);
    // Every vertex from firstVertex on is turned, so this has to run before the next element adds
    // its own. A rectangle at (100, 50) of 40 × 20 with pivot (0.5, 0.5) turns about (120, 60).
    geometry_.turn(firstVertex, r.min + r.size() * layout.pivot(), radians);
}

GlUiPainter::~GlUiPainter() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vertices_) glDeleteBuffers(1, &vertices_);
    if (indices_) glDeleteBuffers(1, &indices_);
}

// The GL names died with the context, so they are zeroed, not deleted, and ensureReady makes new
// ones. The generated shapes are kept: their pixels are in ordinary memory, and the emptied
// texture cache uploads them again.
void GlUiPainter::contextLost() {
    program_.forget();
    plain_.forget();
    textures_.forget();
    fonts_.contextLost();
    vao_ = vertices_ = indices_ = 0;
    failed_ = false;
}

// Each shape is painted once and kept. A null result is stored too and means plain white, which
// lets submit use the program without a texture.
TexturePtr GlUiPainter::shapeTexture(int shape) {
    auto it = shapes_.find(shape);
    if (it != shapes_.end()) return it->second;
    TexturePtr t;
    switch (static_cast<SpriteShape>(shape)) {
        case SpriteShape::Rectangle:
            break;  // plain white
        case SpriteShape::RoundedRectangle:
        case SpriteShape::Circle: {
            TextureCanvas c(128, 128);
            c.paint([](Vec2 p) { return TextureCanvas::circle(p, Vec2(0.f), 0.98f); }, Vec4(1.f));
            auto disc = c.take();
            // Clamped because a repeating texture, filtered smoothly, would mix in texels from the
            // opposite edge at its border.
            disc->wrap = TextureWrap::Clamp;
            t = disc;
            break;
        }
        case SpriteShape::Triangle: {
            TextureCanvas c(128, 128);
            c.paint(
                [](Vec2 p) {
                    return TextureCanvas::triangle(p, {-0.95f, -0.9f}, {0.95f, -0.9f},
                                                   {0.f, 0.95f});
                },
                Vec4(1.f));
            auto tri = c.take();
            tri->wrap = TextureWrap::Clamp;
            t = tri;
            break;
        }
        case SpriteShape::Arrow:
            t = ProceduralTextures::symbol([](Vec2 p) { return TextureCanvas::arrow(p, 0.f); });
            break;
    }
    return shapes_.emplace(shape, t).first->second;
}

void GlUiPainter::paintImage(const Image& image, Vec2 scale) {
    const Sprite& sprite = image.sprite();
    const Vec4 colour = image.color() * controlTint(image);
    Rect r = scaled(image.drawRect(), scale);
    // A plain opaque rectangle over the whole screen (a loading screen) hides the world.
    const bool plain = !sprite.texture && sprite.shape == SpriteShape::Rectangle &&
                       image.type() == ImageType::Simple;
    // Tested after the control's tint, so a disabled, half-transparent cover does not count. The
    // rectangle is already in drawable pixels, the same units as width_ and height_.
    if (plain && colour.a >= 1.f && r.min.x <= 0.f && r.min.y <= 0.f && r.max.x >= float(width_) &&
        r.max.y >= float(height_))
        hidesWorld_ = true;
    Vec4 uv = sprite.texture ? sprite.uv : Vec4(0.f, 0.f, 1.f, 1.f);
    const TexturePtr texture =
        sprite.texture ? TexturePtr(sprite.texture) : shapeTexture(int(sprite.shape));
    const bool filled = image.type() == ImageType::Filled;
    // A radial fill does its own cutting in the geometry, so it leaves before the linear cut.
    if (filled && image.fillMethod() == FillMethod::Radial360)
        return geometry_.radial(r, uv, colour, texture, image.fillAmount(), image.fillClockwise());
    if (filled) applyLinearFill(image, r, uv);
    if (!sprite.texture && sprite.shape == SpriteShape::RoundedRectangle) {
        // The radius comes from the uncut rectangle, so corners keep their size while a bar fills:
        // a 200 × 40 bar with cornerRadius 0.5 keeps 20 pixels at a tenth full, where the cut 20 ×
        // 40 piece would give 10.
        const Rect full = scaled(image.drawRect(), scale);
        const float radius = sprite.cornerRadius * std::min(full.width(), full.height());
        return geometry_.roundedRect(r, radius, colour, texture);
    }
    geometry_.quad(r, uv, colour, texture);
}

void GlUiPainter::paintText(const Text& text, Vec2 scale) {
    const RectLayout* layout = text.layout();
    if (!layout) return;
    // pixelsPerUnit carries the element's current scale and scale.y the step to drawable pixels:
    // size 20 at 1.5 and 2 gives 60.
    const float pixels = text.fontSize() * layout->pixelsPerUnit().y * scale.y;
    // Text scaled away (a banner shrunk to nothing) is gone, not drawn at the font's least size.
    if (pixels < kLeastTextPixels) return;
    // At rest the label has only the canvas's scale; the rest is animation.
    const Canvas* canvas = layout->canvas();
    // With a canvas scale of 1.5, size 20 and scale 2, rest is 60; a label pulsing to 1.2 times
    // its size passes 72 as pixels and still 60 here.
    const float rest = text.fontSize() * (canvas ? canvas->scaleFactor() : 1.f) * scale.y;
    fonts_.draw(geometry_, text.shownText(), scaled(text.screenRect(), scale), pixels, text.bold(),
                text.alignment(), text.color(), rest);
}

bool GlUiPainter::ensureReady() {
    if (program_.ready()) return true;
    // A failed build is remembered so it is not tried again every frame; contextLost clears this.
    if (failed_) return false;
    if (!program_.build("overlay", GlShaders::kUiVertex, GlShaders::kUiFragment)) {
        failed_ = true;
        return false;
    }
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertices_);
    glGenBuffers(1, &indices_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    using V = UiGeometry::Vertex;
    // The locations 0, 2 and 3 are those of kUiVertex. Each pointer call ties the attribute to the
    // array buffer bound at that moment, so vertices_ has to be bound first.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(V),
                          reinterpret_cast<const void*>(offsetof(V, position)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(V),
                          reinterpret_cast<const void*>(offsetof(V, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, sizeof(V),
                          reinterpret_cast<const void*>(offsetof(V, colour)));
    // The index buffer binding is stored in the vertex array, so it is made while vao_ is bound,
    // and binding vao_ later brings it back.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBindVertexArray(0);
    program_.use();
    // The sampler reads unit 0, the unit submit makes active. A uniform is set on the program in
    // use, hence use() first.
    glUniform1i(program_.uniform("uTexture"), 0);
    return true;
}

// This failure is kept apart from failed_, because the overlay can do without the plain program:
// submit falls back to the textured one with a white texture.
bool GlUiPainter::ensurePlain() {
    if (plain_.ready()) return true;
    if (plainFailed_) return false;
    const std::string fragment = std::string("#define UNTEXTURED\n") + GlShaders::kUiFragment;
    plainFailed_ = !plain_.build("plain overlay", GlShaders::kUiVertex, fragment);
    return !plainFailed_;
}

void GlUiPainter::useProgram(GlProgram& program) {
    program.use();
    // Set on every switch, since the drawable's size may have changed since this program was last
    // used.
    glUniform2f(program.uniform("uScreen"), float(width_), float(height_));
}

void GlUiPainter::prepare(int width, int height) {
    width_ = width;
    height_ = height;
    hidesWorld_ = false;
    // Forces the next upload to refill the buffers with this frame's geometry.
    uploaded_ = false;
    geometry_.clear();
    const std::vector<RectLayout*> order = UiSubsystem::drawOrder();
    for (const RectLayout* layout : order) {
        const Canvas* canvas = layout->canvas();
        const Vec2 layoutScreen = canvas ? canvas->screenSize() : Vec2(0.f);
        // A layout of 400 × 800 on a drawable of 800 × 1600 gives a scale of 2. Without a canvas,
        // or with an empty screen size, 1 is used, which avoids dividing by zero.
        const Vec2 scale = layoutScreen.x > 0.f && layoutScreen.y > 0.f
                               ? Vec2(float(width), float(height)) / layoutScreen
                               : Vec2(1.f);
        const SceneObject& o = layout->object();
        // Marks where this element's vertices begin, so its image and text are turned together.
        // The image goes in first, so text on the same object lies over it.
        const std::size_t first = geometry_.vertices().size();
        if (const Image* image = o.getComponent<Image>(); image && image->isActiveAndEnabled())
            paintImage(*image, scale);
        if (const Text* text = o.getComponent<Text>(); text && text->isActiveAndEnabled())
            paintText(*text, scale);
        turnAsItsTransform(*layout, first, scale);
    }
    fonts_.commit();
}

void GlUiPainter::record(FrameRecord& out) const {
    out.add(width_);
    out.add(height_);
    out.addAll(geometry_.vertices());
    out.addAll(geometry_.indices());
    // The count goes ahead of the runs because they are added field by field.
    out.add(geometry_.runs().size());
    for (const UiGeometry::Run& run : geometry_.runs()) {
        out.addTexture(run.texture);
        out.add(run.blended);
        out.add(run.firstIndex);
        out.add(run.indexCount);
    }
}

// Writes the nearest depth wherever an opaque run will lie, so world surfaces drawn later fail the
// depth test there and need no shading. The depth buffer must not be cleared between this and the
// world. With no opaque run it returns before building anything. The result is the number of draw
// calls.
int GlUiPainter::maskOpaque() {
    const auto& runs = geometry_.runs();
    if (std::none_of(runs.begin(), runs.end(), [](const auto& r) { return !r.blended; }) ||
        !ensureReady() || !ensurePlain())
        return 0;
    useProgram(plain_);
    glUniform1f(plain_.uniform("uDepth"), -1.f);  // the near plane
    // Only depth is wanted here; submit paints the colours later.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glEnable(GL_DEPTH_TEST);
    // Depth is written only while the depth test is enabled, so the test stays on and is made to
    // pass whatever the buffer holds.
    glDepthFunc(GL_ALWAYS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    upload();
    int calls = 0;
    for (const UiGeometry::Run& run : runs) {
        if (run.blended || run.indexCount == 0) continue;
        // The offset is in bytes and an index takes 4, so a run starting at index 6 begins at byte
        // 24.
        glDrawElements(GL_TRIANGLES, GLsizei(run.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(std::size_t(run.firstIndex) * 4));
        ++calls;
    }
    glBindVertexArray(0);
    // A uniform keeps its value between uses, so the depth is put back while plain_ is still the
    // program in use.
    glUniform1f(plain_.uniform("uDepth"), 0.f);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthFunc(GL_LEQUAL);
    return calls;
}

// This frame's vertices and indices, in the buffers of the bound vertex array.
void GlUiPainter::upload() {
    // When maskOpaque has already filled the buffers this frame, submit only needs the vertex
    // array bound.
    if (uploaded_) {
        glBindVertexArray(vao_);
        return;
    }
    // Bound before the index data is sent, because the element buffer that receives it is the one
    // stored in this vertex array.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    const auto& v = geometry_.vertices();
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(v.size() * sizeof(UiGeometry::Vertex)), v.data(),
                 GL_STREAM_DRAW);
    const auto& i = geometry_.indices();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(i.size() * sizeof(std::uint32_t)), i.data(),
                 GL_STREAM_DRAW);
    uploaded_ = true;
}

// Depth testing is off, so the order of the runs alone decides what lies on top. Returns the
// number of draw calls.
int GlUiPainter::submit() {
    if (geometry_.runs().empty() || !ensureReady()) return 0;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Expects colours not multiplied by alpha, which suits the cache's one-channel textures,
    // stored as white with coverage in alpha.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    upload();
    // Chosen before the loop because textures_.get may upload, and so bind, on the active unit.
    glActiveTexture(GL_TEXTURE0);
    int calls = 0;
    const GlProgram* current = nullptr;
    for (const UiGeometry::Run& run : geometry_.runs()) {
        if (run.indexCount == 0) continue;
        // Without its own program a plain run reads plain white, as before.
        GlProgram& program = !run.texture && ensurePlain() ? plain_ : program_;
        // Neighbouring runs of the same kind share one program switch.
        if (&program != current) {
            useProgram(program);
            current = &program;
        }
        if (run.blended)
            glEnable(GL_BLEND);
        else
            glDisable(GL_BLEND);
        // A null texture reaches this line only when the plain program could not be built, and get
        // then returns white.
        if (&program == &program_) glBindTexture(GL_TEXTURE_2D, textures_.get(run.texture));
        glDrawElements(GL_TRIANGLES, GLsizei(run.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(std::size_t(run.firstIndex) * 4));
        ++calls;
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    return calls;
}

}  // namespace dl
