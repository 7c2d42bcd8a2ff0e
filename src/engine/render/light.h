#pragma once

#include <span>

#include "engine/render/model/lighting.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;

/// A sun that shines along its node's +z axis, or a lamp at its node. It lights whatever is drawn by the cameras that
/// see its layer and stand within its range, so scenes that lie far apart keep their own light.
class Light : public Component {
public:
    enum class Type { Directional, Point };

    void Load(const Element& element) override;

    /// The nearest sun and the nearest lamp among `lights` for a camera; the house sun when there is no other.
    static Lighting For(const Camera& camera, std::span<Light* const> lights);

    Type type = Type::Directional;
    Color color{1, 1, 1, 1};
    float intensity = 1;
    float range = 60;
    Vec3 shade = Lighting().shade;  // what a sun leaves on the far side
};

}  // namespace engine
