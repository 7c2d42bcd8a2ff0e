/*
 * Walks the scene tree depth first, passing over inactive children with all below them, and lists
 * the running lights, models and drawables.
 */
#include "engine/render/scene_contents.h"

#include "engine/render/light.h"
#include "engine/render/model/model.h"
#include "engine/scene/scene.h"

namespace engine {

SceneContents SceneContents::Gather() {
    SceneContents contents;
    contents.Visit(Scene::Root(), false);
    return contents;
}

void SceneContents::Visit(const Node& node, bool underCanvas) {
    const std::size_t firstOwn = drawables.size();
    for (const auto& component : node.Components()) {
        if (auto* drawable = dynamic_cast<Drawable*>(component.get())) {
            if (underCanvas) continue;
            // A disabled canvas hides what is on it.
            underCanvas = drawable->DrawsDescendants();
            // Drops the drawables listed earlier from this same node: with 5 listed before it and
            // 2 of its own, 5 remain.
            if (underCanvas) drawables.resize(firstOwn);
            if (drawable->Running()) drawables.push_back(drawable);
        } else if (auto* model = dynamic_cast<Model*>(component.get())) {
            // Models and lights count even under a canvas.
            if (model->Running()) models.push_back(model);
        } else if (auto* light = dynamic_cast<Light*>(component.get())) {
            if (light->Running()) lights.push_back(light);
        }
    }
    for (const auto& child : node.ChildList()) {
        // Passed by value, so a canvas affects its descendants but not its siblings.
        if (child->ActiveSelf()) Visit(*child, underCanvas);
    }
}

}  // namespace engine
