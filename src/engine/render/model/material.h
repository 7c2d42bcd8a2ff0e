#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace engine {

/// A finish for a model, from `assets/Material/<name>.xml`: it multiplies or replaces the colours of the shapes.
class Material {
public:
    struct Swap {
        Color from, to;
    };

    /// The shared material of that name. A missing file is logged and gives none; an empty name gives none silently.
    static std::shared_ptr<const Material> Find(std::string_view name);

    Color Recolored(const Color& own) const {
        for (const Swap& swap : swaps) {
            if (swap.from == own) return swap.to;
        }
        return own;
    }

    std::string name;
    Color color{1, 1, 1, 1};
    bool unlit = false;
    Sprite sprite;
    Vec2 tiling{1, 1};
    std::vector<Swap> swaps;
};

}  // namespace engine
