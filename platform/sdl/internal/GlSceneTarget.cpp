/*
 * Holds an off-screen picture with depth that the world can be drawn into at a lower resolution,
 * then stretches it over a rectangle of the window. bind() directs drawing into the picture and
 * makes it again when the size changes; present() goes back to the window and draws the picture
 * there. When bind() returns false, the caller has to draw into the window itself.
 */
#include "platform/sdl/internal/GlSceneTarget.h"

#include "engine/core/Log.h"

namespace dl {
namespace {

// A triangle covering the screen, made from the vertex number alone.
const char* const kVertex = R"(
out vec2 vUv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Vertices 0, 1 and 2 have corners (0, 0), (2, 0) and (0, 2), placed at (-1, -1), (3, -1) and (-1,
// 3). The visible part therefore spans exactly 0 to 1 in vUv, the whole picture once.
const char* const kFragment = R"(
in vec2 vUv;
uniform sampler2D uPicture;
out vec4 fragColour;
void main() {
    fragColour = texture(uPicture, vUv);
}
)";

}  // namespace

GlSceneTarget::~GlSceneTarget() {
    release();
}

void GlSceneTarget::release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (colour_) glDeleteTextures(1, &colour_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
    framebuffer_ = colour_ = depth_ = vao_ = 0;
    width_ = height_ = 0;
}

// For a lost context: the names are dropped without being deleted, and a target that failed before
// may be tried again.
void GlSceneTarget::forget() {
    framebuffer_ = colour_ = depth_ = vao_ = 0;
    width_ = height_ = 0;
    program_.forget();
    failed_ = false;
}

bool GlSceneTarget::bind(int width, int height) {
    if (failed_) return false;
    if (!framebuffer_ || width != width_ || height != height_) {
        release();
        glGenFramebuffers(1, &framebuffer_);
        glGenTextures(1, &colour_);
        glBindTexture(GL_TEXTURE_2D, colour_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        const GLint filter = smooth_ ? GL_LINEAR : GL_NEAREST;
        // The default minifying filter expects mipmaps, which this texture lacks, and it would
        // count as incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        // Clamping stops linear filtering from mixing in the opposite edge along the border.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            Log::line(
                "The world cannot be drawn at a lower resolution here; drawing it at the "
                "screen's");
            // Drawing must return to the window, as the caller goes on without the target. failed_
            // keeps later frames from trying and logging again.
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            release();
            failed_ = true;
            return false;
        }
        width_ = width;
        height_ = height;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    return true;
}

bool GlSceneTarget::ensureProgram() {
    if (program_.ready()) return true;
    if (!program_.build("scaled world", kVertex, kFragment)) return false;
    program_.use();
    glUniform1i(program_.uniform("uPicture"), 0);
    glGenVertexArrays(1, &vao_);
    return true;
}

void GlSceneTarget::present(int x, int y, int width, int height) {
    // Done before anything can return early, so what is drawn next reaches the window.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(x, y, width, height);
    if (!ensureProgram()) return;
    program_.use();
    // The triangle must replace the frame's pixels whatever the world left set. It winds
    // counter-clockwise, so culling under the world's clockwise front face would drop it.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, colour_);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    // Depth clears obey this mask, so it is switched back on for later ones.
    glDepthMask(GL_TRUE);
}

}  // namespace dl
