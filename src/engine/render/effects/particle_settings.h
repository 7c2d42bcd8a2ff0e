#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace engine {

class Element;

/// How a particle system emits and what becomes of its particles. Lengths are in the units of the system's node,
/// angles in degrees; a `Vec2` is a range from x to y.
struct ParticleSettings {
    enum class Shape { Sphere, Circle, Ring, Cone, Box };
    enum class Facing { Camera, Ground, Motion };

    void Load(const Element& element);

    int burst = 0;
    float rate = 0;
    float duration = 1;
    float delay = 0;
    bool loop = false;
    bool prewarm = false;
    int maxParticles = 300;

    Shape shape = Shape::Sphere;
    float radius = 0;
    float coneAngle = 25;
    Vec3 box{1, 1, 1};
    bool flat = false;

    Vec2 life{1, 1};
    Vec2 speed{1, 1};
    Vec2 startSize{0.3f, 0.3f};
    Vec2 startAngle{0, 0};
    Vec2 spin{0, 0};
    float gravity = 0;
    float drag = 0;

    std::vector<Sprite> sprites;
    int frame = -1;  // which of the sprites; negative: any
    std::vector<Color> colors;
    std::optional<Color> endColor;
    std::vector<float> sizeOverLife{1};
    std::vector<float> alphaOverLife{1, 1, 1, 0};
    Facing facing = Facing::Camera;
    bool additive = false;

    bool worldSpace = false;
    bool realTime = false;
    bool playOnEnable = true;
    bool hideWhenDone = false;
};

}  // namespace engine
