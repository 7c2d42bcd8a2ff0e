#pragma once

#include <array>
#include <memory>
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
    /// Draws the batch's shapes from the index `from` on.
    void Draw(const QuadBatch& batch, const Mat4& viewProjection, std::size_t from = 0);

    FrameStats stats;

private:
    template <class Vertex>
    void Upload(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices);
    void DrawTriangles(std::size_t firstIndex, std::size_t indexCount);
    /// Made when first needed: most screens use only some of them.
    const Program& QuadProgram(int pages);

    Program solid;
    Program texturedSolid;
    std::array<std::unique_ptr<Program>, QuadBatch::textureSlots + 1> quads;  // by the number of pages in a run
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
};

}  // namespace engine::gl
