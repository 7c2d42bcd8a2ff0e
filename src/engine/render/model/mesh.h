#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// The box around some points; empty until the first is added.
struct MeshBounds {
    void Add(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    bool Empty() const { return min.x > max.x; }
    Vec3 Centre() const { return Empty() ? Vec3(0) : (min + max) / 2.0f; }

    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};
};

/// The merged, vertex-coloured triangles of a model.
struct Mesh {
    struct Vertex {
        Vec3 position;
        Vec3 normal;  // zero: not lit
        Vec2 uv;
        Color color;
    };

    /// Shapes that stand close together and are culled as one. Seen from outside, triangles run clockwise.
    struct Chunk {
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
        MeshBounds bounds;
        bool translucent = false;
    };

    /// A soft dark blob on the ground.
    struct Shadow {
        std::array<Vec3, 4> corners;
        Color color;
    };

    std::vector<Chunk> chunks;
    std::vector<Shadow> shadows;
    MeshBounds bounds;       // without the shadows
    MeshBounds drawnBounds;  // with them
};

}  // namespace engine
