#pragma once

#include <vector>

#include "engine/render/gl/program.h"
#include "engine/render/renderer.h"

namespace engine {
class MeshBatch;
class QuadBatch;
}  // namespace engine

namespace engine::gl {

/// Sends batches to the bound framebuffer and counts what it sent.
class Painter {
public:
    Painter();
    ~Painter();

    void Draw(const MeshBatch& batch, const Mat4& viewProjection);
    void Draw(const QuadBatch& batch, const Mat4& viewProjection);

    FrameStats stats;

private:
    template <class Vertex>
    void Upload(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices);
    void DrawTriangles(std::size_t firstIndex, std::size_t indexCount);

    Program solid;
    Program texturedSolid;
    Program quads;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
};

}  // namespace engine::gl
