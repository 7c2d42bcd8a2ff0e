#pragma once

#include <algorithm>

#include "engine/core/math.h"

namespace engine {

/// The light that one camera sees models in. As it starts, it is the house sun: high, from the left and behind the
/// viewer, and just so strong that level ground shows its own colour.
struct Lighting {
    /// What a surface's colour is multiplied by.
    Vec3 At(Vec3 position, Vec3 normal) const {
        // Light wraps round past the edge, which makes shapes look soft.
        constexpr float wrap = 0.35f;
        constexpr float fullyLit = 0.74f;
        constexpr float brightest = 1.05f;
        constexpr float lampStrength = 0.3f;
        const float lit = std::clamp((glm::dot(normal, towardsSun) + wrap) / (fullyLit + wrap), 0.0f, brightest);
        Vec3 light = shade + (sun - shade) * lit;
        if (lampRange > 0) {
            const Vec3 towardsLamp = lampPosition - position;
            const float distance = glm::length(towardsLamp);
            if (distance > 0 && distance < lampRange) {
                const float facing = std::max(0.0f, glm::dot(normal, towardsLamp) / distance);
                // A lamp lifts the shade but does not bleach what the sun already lights.
                const Vec3 added = lamp * (lampStrength * facing * (1 - distance / lampRange));
                light = glm::min(light + added, glm::max(light, Vec3(brightest)));
            }
        }
        return light;
    }

    Vec3 towardsSun{-0.48f, 0.74f, -0.47f};
    Vec3 sun{1, 1, 1};
    Vec3 shade{0.63f, 0.57f, 0.76f};

    Vec3 lampPosition{0, 0, 0};
    Vec3 lamp{0, 0, 0};
    float lampRange = 0;  // 0: no lamp
};

}  // namespace engine
