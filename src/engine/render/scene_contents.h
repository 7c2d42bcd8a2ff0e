#pragma once

#include <vector>

namespace engine {

class Drawable;
class Light;
class Model;
class Node;

/// What the active nodes hold for the renderer, in tree order. Good for one frame only.
struct SceneContents {
    static SceneContents Gather();

    std::vector<Light*> lights;
    std::vector<Model*> models;
    std::vector<Drawable*> drawables;  // without those that a canvas draws

private:
    void Visit(const Node& node, bool underCanvas);
};

}  // namespace engine
