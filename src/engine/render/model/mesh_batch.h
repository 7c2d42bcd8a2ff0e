#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/geometry.h"
#include "engine/render/model/lighting.h"
#include "engine/render/model/mesh.h"

namespace engine {

class Material;
class QuadBatch;
class Texture;

/// One chunk of a model as it stands in this frame.
struct PlacedChunk {
    /// Adds the triangles that face the viewer to a batch of blended shapes, the farthest first.
    void DrawBlended(QuadBatch& batch, const Lighting& lighting) const;

    const Mesh::Chunk* chunk;
    Mat4 toWorld;
    Color tint;
    const Material* material;  // may be none
    Vec2 uvOffset;
    float depth;  // in front of the camera
};

/// The solid models of one camera, moved into the world and lit here so that all of them go out in one draw call,
/// and one more for each texture.
class MeshBatch {
public:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        std::array<std::uint8_t, 4> color;
    };

    struct Run {
        const Texture* texture;
        std::size_t indexCount;
    };

    /// Replaces the contents. Sorts `chunks` from near to far, so that hidden pixels are not shaded, and leaves out
    /// the triangles that fall wholly within the covered pixels.
    void Build(std::vector<PlacedChunk>& chunks, const Lighting& lighting, const CoveredPixels& covered = {});

    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    const std::vector<Run>& Runs() const { return runs; }

private:
    void Add(const PlacedChunk& placed, const Lighting& lighting, const CoveredPixels& covered);

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Run> runs;
    std::vector<Vec2> onScreen;  // scratch space: where a chunk's vertices fall, in pixels
};

}  // namespace engine
