/*
 * Draws particles as camera-facing quads, one draw call per pair of blend mode and texture.
 * prepare() groups the visible effects and builds their vertices on the CPU, record() writes those
 * batches into the frame's record, and draw() uploads and submits them. Batches belong to the
 * caller, while the GL buffers are made on the first draw and reused for every batch.
 */
#include "platform/sdl/internal/GlParticleDrawer.h"

#include <map>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/ProceduralTextures.h"
#include "platform/sdl/internal/FrameRecord.h"
#include "platform/sdl/internal/GlProgram.h"
#include "platform/sdl/internal/GlTextureCache.h"

namespace dl {

GlParticleDrawer::~GlParticleDrawer() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vertices_) glDeleteBuffers(1, &vertices_);
    if (indices_) glDeleteBuffers(1, &indices_);
}

void GlParticleDrawer::forget() {
    vao_ = vertices_ = indices_ = 0;
    // The capacity must fall to zero with the names; otherwise draw() would take the next, empty
    // index buffer as already filled.
    indexCapacity_ = 0;
}

void GlParticleDrawer::ensureBuffers() {
    if (vao_) return;
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertices_);
    glGenBuffers(1, &indices_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    auto attribute = [](GLuint index, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    };
    attribute(0, 3, offsetof(Vertex, position));
    attribute(2, 2, offsetof(Vertex, uv));
    attribute(3, 4, offsetof(Vertex, colour));
    // Binding the index buffer here stores it in the vertex array, so draw() can fill and use it
    // after binding only the array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBindVertexArray(0);
}

void GlParticleDrawer::append(const ParticleEffect& e, const Vec3& right, const Vec3& up,
                              std::vector<Vertex>& out) {
    for (const Particle& p : e.particles()) {
        const Vec3 centre = e.worldPosition(p);
        const float half = e.sizeOf(p) * 0.5f;
        const Vec4 colour = e.colourOf(p);
        // The camera's axes scaled by half the size give the corner offsets: a particle of size 2
        // reaches 1 unit each way from its centre.
        const Vec3 r = right * half, u = up * half;
        out.push_back({centre - r - u, {0.f, 0.f}, colour});
        out.push_back({centre + r - u, {1.f, 0.f}, colour});
        out.push_back({centre + r + u, {1.f, 1.f}, colour});
        out.push_back({centre - r + u, {0.f, 1.f}, colour});
    }
}

void GlParticleDrawer::prepare(const std::vector<ParticleEffect*>& effects, const Camera& camera,
                               Batches& out) {
    // Effects grouped by how they blend and what they show.
    std::map<std::pair<BlendMode, const Texture*>, std::vector<const ParticleEffect*>> groups;
    // Effects without particles or on a layer the camera does not see form no group, so each batch
    // has something to draw.
    for (const ParticleEffect* e : effects)
        if (!e->particles().empty() && camera.seesLayer(e->object().layer()))
            groups[{e->settings.blend, e->settings.texture.get()}].push_back(e);
    // Resizing rather than rebuilding lets the surviving batches keep their vertex storage from
    // the last call. It also empties the list when nothing is visible.
    out.resize(groups.size());
    if (groups.empty()) return;
    if (!softDot_) softDot_ = ProceduralTextures::softDot(32);
    const Vec3 right = glm::normalize(camera.transform().right());
    const Vec3 up = glm::normalize(camera.transform().up());
    std::size_t i = 0;
    for (const auto& [key, members] : groups) {
        Batch& b = out[i++];
        b.blend = key.first;
        // Members share a texture by the group's key, so the first one speaks for all; a null
        // texture becomes the soft dot.
        const TexturePtr& texture = members.front()->settings.texture;
        b.texture = texture ? texture : softDot_;
        b.vertices.clear();
        for (const ParticleEffect* e : members) append(*e, right, up, b.vertices);
    }
}

void GlParticleDrawer::record(const Batches& batches, FrameRecord& out) {
    out.add(batches.size());
    for (const Batch& b : batches) {
        out.add(b.blend);
        out.addTexture(b.texture);
        out.addAll(b.vertices);
    }
}

// The program must already be in use, since glUniform writes to the current one. particleCount is
// added to, not reset, so a caller can total several calls.
int GlParticleDrawer::draw(const Batches& batches, GlProgram& program, GlTextureCache& textures,
                           int& particleCount) {
    if (batches.empty()) return 0;
    ensureBuffers();
    glBindVertexArray(vao_);
    // Attributes without arrays read these constants: up normals, identity model.
    glDisableVertexAttribArray(1);
    glVertexAttrib3f(1, 0.f, 1.f, 0.f);
    for (GLuint c = 0; c < 4; ++c) {
        glDisableVertexAttribArray(4 + c);
        // Each of the four attributes is one column of the matrix, and the comparisons supply its
        // 1 and 0s: c = 2 gives 0, 0, 1, 0.
        glVertexAttrib4f(4 + c, c == 0, c == 1, c == 2, c == 3);
    }
    glUniform1f(program.uniform("uUnlit"), 1.f);
    glUniform4f(program.uniform("uColour"), 1.f, 1.f, 1.f, 1.f);
    glUniform4f(program.uniform("uUvTransform"), 0.f, 0.f, 1.f, 1.f);
    glUniform2f(program.uniform("uFogRange"), 0.f, 0.f);
    // With depth writes off, a particle's transparent edge cannot hide what is drawn behind it
    // later. The depth test itself is left as it was.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);

    int calls = 0;
    for (const Batch& b : batches) {
        const std::size_t quads = b.vertices.size() / 4;
        particleCount += int(quads);
        // The index pattern depends only on the quad count, so a smaller batch reuses the front of
        // a larger one's buffer: after 10 quads upload 60 indices, a batch of 4 draws the first
        // 24.
        if (quads * 6 > indexCapacity_) {
            std::vector<std::uint32_t> idx;
            // Quad 1 yields 4, 6, 5 and 4, 7, 6: two triangles sharing the diagonal from its first
            // to its third corner.
            for (std::uint32_t q = 0; q < quads; ++q)
                idx.insert(idx.end(), {q * 4, q * 4 + 2, q * 4 + 1, q * 4, q * 4 + 3, q * 4 + 2});
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(idx.size() * 4), idx.data(),
                         GL_DYNAMIC_DRAW);
            indexCapacity_ = idx.size();
        }
        // The vertex array remembers the buffer for its attributes but not the GL_ARRAY_BUFFER
        // binding, so it is bound again before the upload.
        glBindBuffer(GL_ARRAY_BUFFER, vertices_);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(b.vertices.size() * sizeof(Vertex)),
                     b.vertices.data(), GL_STREAM_DRAW);
        // Additive keeps the background whole: a source of 0.6 at alpha 0.5 over 0.4 gives 0.7,
        // where ordinary blending gives 0.5.
        if (b.blend == BlendMode::Additive)
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        else
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glBindTexture(GL_TEXTURE_2D, textures.get(b.texture));
        glDrawElements(GL_TRIANGLES, GLsizei(quads * 6), GL_UNSIGNED_INT, nullptr);
        ++calls;
    }
    glBindVertexArray(0);
    // Depth writes must be back on, as a depth clear obeys the same mask. Blending stays enabled
    // and face culling disabled, so later drawing has to set what it needs.
    glDepthMask(GL_TRUE);
    return calls;
}

}  // namespace dl
