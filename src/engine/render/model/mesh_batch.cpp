/*
 * Turns placed chunks into world-space vertices that are already lit, by one of two paths that
 * share Shade. Solid chunks go through MeshBatch::Build, which sorts them, groups them by texture
 * and has Add append each to common vertex and index lists. Translucent ones go through
 * DrawBlended, which orders single triangles and passes them to a QuadBatch. In the solid path a
 * run holds only an index count, so its start is the sum of the counts before it.
 */
#include "engine/render/model/mesh_batch.h"

#include <algorithm>
#include <functional>

#include "engine/render/camera.h"
#include "engine/render/geometry.h"
#include "engine/render/model/material.h"
#include "engine/render/quad_batch.h"

namespace engine {
namespace {

const Texture* TextureOf(const PlacedChunk& placed) {
    return placed.material ? placed.material->sprite.Tiled() : nullptr;
}

/// Hands each vertex of a chunk to `take`, in world space and lit.
template <class Take>
void Shade(const PlacedChunk& placed, const Lighting& lighting, Take take) {
    static const Material plain;
    const Material& material = placed.material ? *placed.material : plain;
    // Normals need a matrix of their own, as an uneven scale would tilt them off the surface.
    const glm::mat3 normals = NormalMatrix(placed.toWorld);
    const Color tint = placed.tint * material.color;
    for (const Mesh::Vertex& vertex : placed.chunk->vertices) {
        const Vec3 position = Transformed(placed.toWorld, vertex.position);
        const Color own = material.Recolored(vertex.color);
        Vec3 rgb(own.r * tint.r, own.g * tint.g, own.b * tint.b);
        if (!material.unlit && vertex.normal != Vec3(0)) {
            rgb *= lighting.At(position, UnitOr(normals * vertex.normal, vertex.normal));
        }
        // The offset is added before the flip, so that scrolling is turned over together with the
        // tiling.
        Vec2 uv = vertex.uv * material.tiling + placed.uvOffset;
        uv.y = -uv.y;  // a tiled sprite's top row comes first
        take(QuadVertex{position, uv, Color{rgb.x, rgb.y, rgb.z, own.a * tint.a}});
    }
}

}  // namespace

void PlacedChunk::DrawBlended(QuadBatch& batch, const Lighting& lighting) const {
    std::vector<QuadVertex> shaded;
    shaded.reserve(chunk->vertices.size());
    Shade(*this, lighting, [&](const QuadVertex& vertex) { shaded.push_back(vertex); });

    const Mat4 cameraToWorld = glm::inverse(batch.Viewer().View());
    const Vec3 eye(cameraToWorld[3]), forward(cameraToWorld[2]);
    // A mirroring transform reverses the winding, and with it the side to which the cross product
    // below points.
    const float outside = Mirrors(toWorld) ? -1 : 1;
    const auto corner = [&](std::size_t index) -> const QuadVertex& { return shaded[chunk->indices[index]]; };

    std::vector<std::pair<float, std::size_t>> facing;
    for (std::size_t i = 0; i < chunk->indices.size(); i += 3) {
        const Vec3 a = corner(i).position, b = corner(i + 1).position, c = corner(i + 2).position;
        // Orthographic sight lines are parallel, so one direction serves every triangle; in
        // perspective the line runs from the eye to a corner.
        const Vec3 sight = batch.Viewer().orthographic ? forward : a - eye;
        if (glm::dot(glm::cross(b - a, c - a), sight) * outside < 0)
            facing.emplace_back(glm::dot(a + b + c, forward), i);
    }
    std::ranges::sort(facing, std::greater());

    // The corners are in world space already, so the batch must not move them again.
    batch.SetTransform(Mat4(1));
    batch.style.texture = TextureOf(*this);
    for (const auto& [distance, i] : facing) batch.AddTriangle(corner(i), corner(i + 1), corner(i + 2));
}

void MeshBatch::Build(std::vector<PlacedChunk>& chunks, const Lighting& lighting, const CoveredPixels& covered) {
    vertices.clear();
    indices.clear();
    runs.clear();
    // Stable, so chunks at equal depth keep the caller's order.
    std::ranges::stable_sort(chunks, {}, &PlacedChunk::depth);

    std::vector<const Texture*> textures;
    for (const PlacedChunk& placed : chunks) {
        // No texture counts as one more entry. Textures stand in the order of their nearest chunk.
        if (std::ranges::count(textures, TextureOf(placed)) == 0) textures.push_back(TextureOf(placed));
    }
    for (const Texture* texture : textures) {
        const std::size_t first = indices.size();
        for (const PlacedChunk& placed : chunks) {
            if (TextureOf(placed) == texture) Add(placed, lighting, covered);
        }
        // A texture whose chunks were all hidden gets no run.
        if (indices.size() > first) runs.push_back({texture, indices.size() - first});
    }
}

void MeshBatch::Add(const PlacedChunk& placed, const Lighting& lighting, const CoveredPixels& covered) {
    const MeshBounds& bounds = placed.chunk->bounds;
    onScreen.clear();
    if (!covered.rectangles.empty() && !bounds.Empty()) {
        for (int corner = 0; corner < 8; ++corner) {
            // The three low bits pick the least or the greatest value on each axis: corner 5,
            // binary 101, has the greatest x and z and the least y.
            const Vec3 share((corner & 1) != 0, (corner & 2) != 0, (corner & 4) != 0);
            onScreen.push_back(covered.At(Transformed(placed.toWorld, glm::mix(bounds.min, bounds.max, share))));
        }
        if (covered.Hide(onScreen)) return;
        // The list is indexed by vertex from here on, so the eight box corners must go.
        onScreen.clear();
    }

    // Chunk indices count from zero; with 100 vertices already in the batch, index 3 becomes 103.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    Shade(placed, lighting, [&](const QuadVertex& vertex) {
        vertices.push_back({vertex.position, vertex.uv, PackColor(vertex.color.r, vertex.color.g, vertex.color.b, 1)});
        if (!covered.rectangles.empty()) onScreen.push_back(covered.At(vertex.position));
    });
    const std::size_t start = indices.size();
    const std::vector<std::uint32_t>& own = placed.chunk->indices;
    for (std::size_t i = 0; i + 2 < own.size(); i += 3) {
        // Without covered rectangles the list is empty and every triangle stays. The vertices of a
        // skipped triangle remain, merely unused.
        if (!onScreen.empty() &&
            covered.Hide(std::array{onScreen[own[i]], onScreen[own[i + 1]], onScreen[own[i + 2]]})) {
            continue;
        }
        indices.insert(indices.end(), {first + own[i], first + own[i + 1], first + own[i + 2]});
    }
    if (Mirrors(placed.toWorld)) {
        // Exchanging two corners restores the winding that the mirroring reversed, for the
        // triangles of this chunk alone.
        for (std::size_t i = start; i < indices.size(); i += 3) std::swap(indices[i], indices[i + 1]);
    }
}

}  // namespace engine
