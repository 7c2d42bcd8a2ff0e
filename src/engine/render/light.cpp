/*
 * Chooses the lights that count for one camera and condenses them into a Lighting, whose defaults
 * stand for whatever is not found. Distance is measured from the camera, not from the models
 * drawn.
 */
#include "engine/render/light.h"

#include "engine/render/camera.h"

namespace engine {
namespace {

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

const Light* Nearest(Light::Type type, const Camera& camera, std::span<Light* const> lights) {
    const Light* nearest = nullptr;
    float nearestDistance = 0;
    for (const Light* light : lights) {
        if (light->type != type || !camera.Sees(light->node())) continue;
        const float distance = glm::distance(light->node().Position(), camera.node().Position());
        // Range limits suns as well as lamps: at the default of 60, a camera 61 away gets nothing
        // from either. Of two equally near, the earlier in the list wins.
        if (distance > light->range || (nearest && distance >= nearestDistance)) continue;
        nearest = light;
        nearestDistance = distance;
    }
    return nearest;
}

}  // namespace

void Light::Load(const Element& element) {
    element.Read("type", type);
    element.Read("color", color);
    element.Read("intensity", intensity);
    element.Read("range", range);
    if (Color given; element.Read("shade", given)) shade = Rgb(given);
}

Lighting Light::For(const Camera& camera, std::span<Light* const> lights) {
    Lighting lighting;
    if (const Light* sun = Nearest(Type::Directional, camera, lights)) {
        // Lighting wants the way to the sun, the reverse of the way it shines.
        lighting.towardsSun = -sun->node().Forward();
        lighting.sun = Rgb(sun->color) * sun->intensity;
        lighting.shade = sun->shade;
    }
    // Without a lamp the range stays 0, and Lighting::At skips the lamp.
    if (const Light* lamp = Nearest(Type::Point, camera, lights)) {
        lighting.lampPosition = lamp->node().Position();
        lighting.lamp = Rgb(lamp->color) * lamp->intensity;
        lighting.lampRange = lamp->range;
    }
    return lighting;
}

}  // namespace engine
