#pragma once

#include <vector>

#include "engine/render/effects/ribbon.h"

namespace engine {

/// A band through given points.
class Line : public Ribbon {
public:
    void Load(const Element& element) override;
    void Draw(QuadBatch& batch) override;

    std::vector<Vec3> points;
    bool worldSpace = false;
    bool closed = false;
};

}  // namespace engine
