#pragma once

#include <memory>
#include <string_view>

#include "engine/render/drawable.h"
#include "engine/render/model/material.h"
#include "engine/render/model/mesh.h"

namespace engine {

/// Shows the shapes nested in its template element as one mesh, which all copies of the template share.
class Model : public Component {
public:
    void Load(const Element& element) override;
    void OnFrame() override;
    bool Animate(std::string_view field, Vec4 value) override;

    /// None for a model that was added by code.
    const std::shared_ptr<const Mesh>& GetMesh() const { return mesh; }
    void SetMesh(std::shared_ptr<const Mesh> newMesh) { mesh = std::move(newMesh); }

    const std::shared_ptr<const Material>& GetMaterial() const { return material; }
    void SetMaterial(std::shared_ptr<const Material> newMaterial) { material = std::move(newMaterial); }
    void SetMaterial(std::string_view name) { material = Material::Find(name); }

    Bounds LocalBounds() const;
    Bounds WorldBounds() const { return LocalBounds().Transformed(node().WorldMatrix()); }

    Color tint{1, 1, 1, 1};
    Vec2 scroll{0, 0};       // the texture's offset, in tiles
    Vec2 scrollSpeed{0, 0};  // tiles a second

    // These place a translucent model among the drawables.
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;

private:
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<const Material> material;
};

}  // namespace engine
