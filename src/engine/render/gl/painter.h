#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/gl/program.h"
#include "engine/render/quad_batch.h"
#include "engine/render/renderer.h"

namespace engine {
class MeshBatch;
}  // namespace engine

namespace engine::gl {

/// Sends batches to the bound framebuffer and counts what it sent.
class Painter {
public:
    Painter();
    ~Painter();

    void Draw(const MeshBatch& batch, const Mat4& viewProjection);
    /// Draws the batch's shapes from the index `from` on, up to `until`. `occluders` are where the shapes of this
    /// batch's hidden rectangles begin, in order.
    void Draw(const QuadBatch& batch, const Mat4& viewProjection, std::size_t from = 0,
              std::span<const std::size_t> occluders = {}, std::size_t until = SIZE_MAX);

    /// Rectangles of pixels, in drawing order, that opaque shapes still to come paint over. Until the shape of one
    /// is reached, nothing is shaded within it: the stencil rejects those pixels before they cost anything.
    void Hide(std::vector<Rect> rectangles);
    /// Writes the rectangles into the bound framebuffer's stencil, which was cleared, in pixels of its `size`.
    void MarkHidden(Vec2 size);
    /// Leaves the stencil alone again; to be called at the end of the frame.
    void ShowAll() { Hide({}); }

    FrameStats stats;

private:
    template <class Vertex>
    void Upload(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices);
    void DrawTriangles(std::size_t firstIndex, std::size_t indexCount);
    /// Tests what is drawn next against the rectangles whose shapes have not been reached.
    void TestHidden() const;
    /// Made when first needed: most screens use only some of them.
    const Program& QuadProgram(int pages);

    Program solid;
    Program texturedSolid;
    std::array<std::unique_ptr<Program>, QuadBatch::textureSlots + 1> quads;  // by the number of pages in a run
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    std::vector<Rect> hidden;
    std::size_t reached = 0;  // of the hidden rectangles, whose shapes have begun
};

}  // namespace engine::gl
