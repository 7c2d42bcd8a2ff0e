#pragma once

#include <span>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/model/mesh_batch.h"
#include "engine/render/quad_batch.h"

namespace engine {

class Frustum;
class Model;
struct SceneContents;

/// Everything that one camera draws in a frame, culled, sorted and batched. Needs no GL context.
class CameraPass {
public:
    /// `covered`: pixels that opaque shapes of the cameras above paint over, where nothing need be drawn.
    void Build(const Camera& camera, const SceneContents& contents, std::span<const Rect> covered = {});

    Mat4 viewProjection{1};
    MeshBatch solids;
    QuadBatch quads;

private:
    /// A drawable or, when there is none, a translucent chunk.
    struct Blended {
        SortingLayer layer{};
        int order = 0;
        float depth = 0;
        Drawable* drawable = nullptr;
        PlacedChunk chunk;
    };

    void AddModel(const Model& model, const Frustum& frustum);
    void DrawBlended(const Lighting& lighting);
    float DepthOf(Vec3 world) const;

    Mat4 view{1};
    std::vector<PlacedChunk> solidChunks;
    std::vector<Blended> blended;
};

}  // namespace engine
