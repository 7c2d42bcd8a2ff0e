/*
 * Sets up a model component from its template element, scrolls its texture each frame and lets
 * animations change its tint and scroll. The mesh comes from MeshBuilder by way of the element's
 * cache.
 */
#include "engine/render/model/model.h"

#include "engine/core/clock.h"
#include "engine/render/model/mesh_builder.h"

namespace engine {

void Model::Load(const Element& element) {
    mesh = element.Cached<const Mesh>([&] { return std::make_shared<const Mesh>(MeshBuilder::Build(element)); });
    element.Read("tint", tint);
    element.Read("alpha", tint.a);
    element.Read("scroll", scroll);
    element.Read("scrollSpeed", scrollSpeed);
    element.Read("sortingLayer", sortingLayer);
    element.Read("order", sortingOrder);

    SetMaterial(element.Text("material"));
    if (element.Has("texture") || element.Has("tiling")) {
        // Works on a copy, since the material found by name may be in use by other models.
        auto own = material ? std::make_shared<Material>(*material) : std::make_shared<Material>();
        element.Read("texture", own->sprite);
        element.Read("tiling", own->tiling);
        material = std::move(own);
    }
}

void Model::OnFrame() {
    // Whole tiles are dropped, or the offset would lose its precision over an evening.
    if (scrollSpeed != Vec2(0)) scroll = glm::fract(scroll + scrollSpeed * Clock::Delta());
}

bool Model::Animate(std::string_view field, Vec4 value) {
    // The tint goes by the name that AnimateColor knows; other fields are passed on unchanged.
    if (field != "scroll") return AnimateColor(tint, field == "tint" ? "color" : field, value);
    scroll = value;
    return true;
}

Bounds Model::LocalBounds() const {
    // These bounds leave out the shadows.
    return mesh && !mesh->bounds.Empty() ? Bounds{mesh->bounds.min, mesh->bounds.max} : Bounds{};
}

}  // namespace engine
