#pragma once

#include <array>
#include <map>
#include <optional>

#include "engine/render/model/mesh.h"
#include "engine/render/model/surface.h"

namespace engine {

class Element;

/// Merges the shape elements nested in a model's element into one mesh.
class MeshBuilder {
public:
    static Mesh Build(const Element& model);

private:
    /// What a shape takes over from the groups around it.
    struct Context {
        Mat4 toModel{1};
        Color color{1, 1, 1, 1};
        std::optional<Color> bottomColor;
        float alpha = 1;
        float detail = 1;
        bool unlit = false;
        bool flat = false;
    };

    static Context Inherit(const Element& element, Context context);
    void AddChildren(const Element& parent, const Context& context);
    void Add(const Element& element, const Context& parent);
    void AddPlaced(const Element& element, const Context& context);
    void AddShadow(const Element& element, const Context& context);
    void AddSurface(Surface surface, const Context& context, bool upright);
    Mesh::Chunk& ChunkAt(Vec3 centre, bool translucent);

    Mesh mesh;
    std::map<std::array<int, 3>, std::size_t> chunkOfCell;
};

}  // namespace engine
