/*
 * Gathers what one camera sees into a batch of solid meshes and a batch of blended quads. Build
 * sets the matrices first, since culling and depths rest on them, then sorts models and drawables
 * into two lists. AddModel also writes shadows straight into the quads, ahead of everything that
 * DrawBlended adds later. The lists are refilled on each Build.
 */
#include "engine/render/camera_pass.h"

#include <algorithm>
#include <exception>
#include <tuple>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/frustum.h"
#include "engine/render/geometry.h"
#include "engine/render/light.h"
#include "engine/render/model/model.h"
#include "engine/render/scene_contents.h"
#include "engine/scene/node.h"

namespace engine {

void CameraPass::Build(const Camera& camera, const SceneContents& contents, std::span<const Rect> covered) {
    view = camera.View();
    viewProjection = camera.Projection() * view;
    solidChunks.clear();
    blended.clear();
    quads.Begin(camera, covered);

    const Frustum frustum(viewProjection);
    for (const Model* model : contents.models) {
        if (camera.Sees(model->node())) AddModel(*model, frustum);
    }
    for (Drawable* drawable : contents.drawables) {
        if (!camera.Sees(drawable->node())) continue;
        // A drawable is sorted by its node's origin, the translation column of the matrix, while a
        // mesh chunk is sorted by the centre of its bounds.
        const float depth = DepthOf(Vec3(drawable->node().WorldMatrix()[3]));
        blended.push_back({drawable->sortingLayer, drawable->sortingOrder, depth, drawable, {}});
    }

    const Lighting lighting = Light::For(camera, contents.lights);
    solids.Build(solidChunks, lighting, {viewProjection, camera.PixelSize(), covered});
    DrawBlended(lighting);
}

float CameraPass::DepthOf(Vec3 world) const {
    return Transformed(view, world).z;
}

void CameraPass::AddModel(const Model& model, const Frustum& frustum) {
    const Mesh* mesh = model.GetMesh().get();
    const Material* material = model.GetMaterial().get();
    // The two alphas multiply: a tint of 0.5 on a material of 0.5 gives 0.25. A model without a
    // material counts as 1.
    const float alpha = model.tint.a * (material ? material->color.a : 1);
    const Mat4 toWorld = model.node().WorldMatrix();
    const auto inView = [&](const MeshBounds& box) {
        return !box.Empty() && frustum.Touches(box.min, box.max, toWorld);
    };
    // The mesh must be tested before its bounds are read. This return also skips the model's
    // shadows.
    if (!mesh || alpha <= 0 || !inView(mesh->drawnBounds)) return;

    for (const Mesh::Chunk& chunk : mesh->chunks) {
        if (!inView(chunk.bounds)) continue;
        const float depth = DepthOf(Transformed(toWorld, chunk.bounds.Centre()));
        // Holds a pointer into the mesh rather than a copy of the chunk, so the mesh must stay
        // alive while the entry is in use.
        const PlacedChunk placed{&chunk, toWorld, model.tint, material, model.scroll, depth};
        // A faded model sends all its chunks to the blended list, even those that are opaque in
        // themselves.
        if (chunk.translucent || alpha < 1) {
            blended.push_back({model.sortingLayer, model.sortingOrder, depth, nullptr, placed});
        } else {
            solidChunks.push_back(placed);
        }
    }

    // Shadows go in before anything is sorted, and so lie under all other blended things.
    if (mesh->shadows.empty()) return;
    // Looked up once, for the first mesh with shadows to get this far, and shared by all passes.
    static const Sprite blob = Sprite::Find("Fx/shadow");
    const Sprite::Region region = blob.Rasterised(1);
    const Vec2 low = region.uvMin, high = region.uvMax;
    quads.SetTransform(toWorld);
    quads.style.texture = region.texture;
    quads.style.alpha = alpha;
    for (const auto& [corners, color] : mesh->shadows) {
        MeshBounds bounds;
        for (const Vec3& corner : corners) bounds.Add(corner);
        if (!inView(bounds)) continue;
        // The corners go around the quad, and the texture coordinates follow the same round from
        // low to high.
        quads.AddQuad({corners[0], low, color}, {corners[1], {high.x, low.y}, color}, {corners[2], high, color},
                      {corners[3], {low.x, high.y}, color});
    }
}

void CameraPass::DrawBlended(const Lighting& lighting) {
    // The depth is negated to put far things first: depths 3 and 8 become -3 and -8, so the one at
    // 8 is drawn first. Equal keys keep the order of insertion, in which models precede drawables.
    std::ranges::stable_sort(blended, {},
                             [](const Blended& item) { return std::tuple(item.layer, item.order, -item.depth); });
    for (const Blended& item : blended) {
        // Each item starts from a reset batch, so that no style or transform carries over from the
        // shadows or the item before.
        quads.Reset();
        if (!item.drawable) {
            item.chunk.DrawBlended(quads, lighting);
            continue;
        }
        quads.style.depthTest = item.drawable->depthTest;
        quads.SetTransform(item.drawable->node().WorldMatrix());
        // A drawable that throws a standard exception is logged with its path, and the remaining
        // items are still drawn.
        try {
            item.drawable->Draw(quads);
        } catch (const std::exception& error) {
            Log::Error("Drawing {} failed: {}", item.drawable->node().Path(), error.what());
        }
    }
}

}  // namespace engine
