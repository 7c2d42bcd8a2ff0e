/*
 * Streams finished batches through one vertex buffer and one index buffer, replaced at each
 * upload, and issues a draw call for each run or part of one. Meshes are drawn opaque, culled and
 * with depth writes; quads are blended over them without writing depth. For hidden rectangles the
 * order is Hide, MarkHidden, the draws, then ShowAll. The count `reached` carries over from one
 * draw to the next, and the stencil test follows it.
 */
#include "engine/render/gl/painter.h"

#include <algorithm>
#include <cstddef>

#include <fmt/format.h>

#include "engine/render/model/mesh_batch.h"
#include "engine/render/quad_batch.h"
#include "engine/render/texture.h"

namespace engine::gl {
namespace {

// The values must equal the layout locations in the vertex shader.
enum Attribute : GLuint { positionAttribute, uvAttribute, colorAttribute, styleAttribute };

// Batches arrive lit and in world space, so every program shares this vertex shader.
constexpr const char* vertexShader = R"(
uniform mat4 viewProjection;
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec4 inStyle;
out vec2 uv;
out vec4 color;
flat out vec4 style;
void main() {
    gl_Position = viewProjection * vec4(inPosition, 1.0);
    uv = inUv;
    color = inColor;
    style = inStyle;
})";

constexpr const char* solidShader = R"(
in vec4 color;
out vec4 pixel;
void main() { pixel = vec4(clamp(color.rgb, 0.0, 1.0), 1.0); })";

// The texture lies over the model's own colour like a sticker sheet: where it is clear, the colour stays.
constexpr const char* texturedSolidShader = R"(
uniform sampler2D page0;
in vec2 uv;
in vec4 color;
out vec4 pixel;
void main() {
    vec4 texel = textureLod(page0, uv, 0.0);
    pixel = vec4(color.rgb * (texel.rgb + 1.0 - texel.a), 1.0);
})";

/// The program for quads whose run holds `pages` textures. Each page is sampled for every pixel, whichever one the
/// quad uses, so a run is drawn with no more pages than it holds.
/// style: texture slot (negative for none), distance-field edge, distance-field sharpness, greyness.
std::string QuadShader(int pages) {
    // For 2 pages this declares page0 and page1 and compares style.x with 0.0 and 1.0. A slot of
    // -1 matches neither, so the texel stays white and the quad shows its plain colour. The level
    // is given outright because implicit derivatives are undefined inside such a branch.
    std::string samplers, sampling;
    for (int page = 0; page < pages; ++page) {
        samplers += fmt::format("uniform sampler2D page{};\n", page);
        sampling += fmt::format("    if (style.x == {}.0) texel = textureLod(page{}, uv, 0.0);\n", page, page);
    }
    // With an edge of 0.5 and a sharpness of 10, a distance of 0.45 gives 0, 0.5 gives half
    // coverage and 0.55 gives 1. Coverage fills all four channels, as blending with GL_ONE needs.
    return samplers + R"(in vec2 uv;
in vec4 color;
flat in vec4 style;
out vec4 pixel;
void main() {
    vec4 texel = vec4(1.0);
)" + sampling +
           R"(    if (style.z > 0.0) texel = vec4(clamp((texel.r - style.y) * style.z + 0.5, 0.0, 1.0));
    texel *= color;
    pixel = vec4(mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), style.w), texel.a);
})";
}

// Records the array buffer bound at the time of the call, so that has to be bound first. Bytes are
// normalized to 0 to 1; floats pass unchanged.
void Point(Attribute attribute, int components, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // GL takes an offset into the bound buffer in the place of a pointer.
    glVertexAttribPointer(attribute, components, type, type == GL_UNSIGNED_BYTE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

constexpr GLuint allStencilBits = 0xFF;

}  // namespace

// Needs a live context. The state set here is set once, and both kinds of draw rely on it.
Painter::Painter() : solid(vertexShader, solidShader), texturedSolid(vertexShader, texturedSolidShader) {
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    // The source factor of 1 expects colours already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

Painter::~Painter() {
    if (!contextAlive) return;
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

// Serves both vertex types, which must each have a `position` of three floats, a `uv` of two and a
// `color` of four bytes. The style is left to the caller, since meshes have none.
template <class Vertex>
void Painter::Upload(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices) {
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STREAM_DRAW);
    Point(positionAttribute, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Point(uvAttribute, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    Point(colorAttribute, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

void Painter::DrawTriangles(std::size_t firstIndex, std::size_t indexCount) {
    // GL wants the start in bytes: index 6 lies at byte 24.
    glDrawElements(
        GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
        reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));  // NOLINT(performance-no-int-to-ptr)
    stats.triangles += static_cast<int>(indexCount / 3);
    ++stats.drawCalls;
}

void Painter::Hide(std::vector<Rect> rectangles) {
    hidden = std::move(rectangles);
    // Counting starts afresh with each new list; an empty one turns the test off, as 0 < 0 is
    // false.
    reached = 0;
    TestHidden();
}

// GL_GEQUAL passes where `reached` is at least the mark. With three rectangles and one reached,
// pixels marked 0 or 1 show, while 2 and 3 are rejected. Once all are reached nothing could fail,
// so the test is switched off.
void Painter::TestHidden() const {
    Switch(GL_STENCIL_TEST, reached < hidden.size());
    // The rectangles are marked 1, 2 and so on, each over those before it: a pixel shows once its shape is reached.
    glStencilFunc(GL_GEQUAL, static_cast<GLint>(reached), allStencilBits);
}

void Painter::MarkHidden(Vec2 size) {
    if (hidden.empty()) return;
    std::vector<QuadBatch::Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const Rect& rect : hidden) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (const Vec2& corner : {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)}) {
            // Turns pixels into clip space, where 200 of 800 becomes -0.5. The slot of -1 means no
            // texture.
            vertices.push_back({Vec3(corner / size * 2.0f - 1.0f, 0), {}, {}, -1, 0, 0, 0});
        }
        // Six indices for each rectangle, which the offset `i * 6` below counts on.
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    Upload(vertices, indices);
    Point(styleAttribute, 4, GL_FLOAT, sizeof(QuadBatch::Vertex), offsetof(QuadBatch::Vertex, slot));
    // The corners are in clip space already, hence the identity matrix.
    QuadProgram(0).Use(Mat4(1));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // With colour and depth writes off, these draws change only the stencil.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_FALSE);
    glEnable(GL_STENCIL_TEST);
    glStencilMask(allStencilBits);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    for (std::size_t i = 0; i < hidden.size(); ++i) {
        // A pixel within rectangles 1 and 3 ends up marked 3, so it stays rejected until the third
        // shape begins.
        glStencilFunc(GL_ALWAYS, static_cast<GLint>(i + 1), allStencilBits);
        DrawTriangles(i * 6, 6);
    }
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    // glClear obeys this mask too, so clearing the stencil needs it opened first.
    glStencilMask(0);  // tested only, which spares writing it back
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    TestHidden();
}

void Painter::Draw(const MeshBatch& batch, const Mat4& viewProjection) {
    if (batch.Indices().empty()) return;
    TestHidden();
    Upload(batch.Vertices(), batch.Indices());
    // Left enabled after a quad draw, the style would be read from the mesh's buffer with the
    // quads' layout.
    glDisableVertexAttribArray(styleAttribute);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    // The sampler `page0` reads unit 0, so textures have to be bound there.
    glActiveTexture(GL_TEXTURE0);

    std::size_t first = 0;
    for (const MeshBatch::Run& run : batch.Runs()) {
        (run.texture ? texturedSolid : solid).Use(viewProjection);
        if (run.texture) run.texture->Bind();
        DrawTriangles(first, run.indexCount);
        // Runs lie end to end in the index list, so each starts where the last one stopped.
        first += run.indexCount;
    }
}

void Painter::Draw(const QuadBatch& batch, const Mat4& viewProjection, std::size_t from,
                   std::span<const std::size_t> occluders, std::size_t until) {
    if (batch.Indices().size() <= from || until <= from) return;
    TestHidden();
    Upload(batch.Vertices(), batch.Indices());
    Point(styleAttribute, 4, GL_FLOAT, sizeof(QuadBatch::Vertex), offsetof(QuadBatch::Vertex, slot));
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);

    std::size_t runStart = 0;
    for (const QuadBatch::Run& run : batch.Runs()) {
        // Cuts the run to the range asked for: with runs of 60 and 40 indices, `from` 30 and
        // `until` 80, the draws cover 30 to 60 and 60 to 80.
        std::size_t first = std::max(runStart, from);
        const std::size_t end = std::min(runStart + run.indexCount, until);
        runStart += run.indexCount;
        if (first >= end) continue;
        // Slots fill from the first, so the pages in use are those before the first empty one.
        const auto pages = static_cast<int>(std::ranges::find(run.textures, nullptr) - run.textures.begin());
        QuadProgram(pages).Use(viewProjection);
        for (int slot = 0; slot < QuadBatch::textureSlots; ++slot) {
            glActiveTexture(GL_TEXTURE0 + slot);
            run.textures[slot] ? run.textures[slot]->Bind() : glBindTexture(GL_TEXTURE_2D, 0);
        }
        Switch(GL_DEPTH_TEST, run.depthTest);
        while (first < end) {
            // Splits the run where hidden shapes begin: for 0 to 36 with occluders at 12 and 24,
            // it draws 0 to 12, 12 to 24 and 24 to 36, raising `reached` before the second and
            // third. The raise comes first so that a shape passes in its own rectangle. Occluders
            // before `from` count as well, so a batch drawn in parts must not be given the same
            // ones twice.
            if (!occluders.empty() && occluders.front() <= first) {
                for (; !occluders.empty() && occluders.front() <= first; occluders = occluders.subspan(1)) ++reached;
                TestHidden();
            }
            const std::size_t stop = occluders.empty() ? end : std::min(occluders.front(), end);
            DrawTriangles(first, stop - first);
            first = stop;
        }
    }
    // Mesh draws do not set this themselves, and clearing the depth needs it too.
    glDepthMask(GL_TRUE);
}

const Program& Painter::QuadProgram(int pages) {
    // `pages` runs from 0 to `textureSlots`, both included, which is why the array has one place
    // more than there are slots.
    std::unique_ptr<Program>& program = quads[pages];
    if (!program) program = std::make_unique<Program>(vertexShader, QuadShader(pages));
    return *program;
}

}  // namespace engine::gl
