#pragma once

#include <deque>

#include "engine/render/effects/ribbon.h"

namespace engine {

/// A band along the way that its node has just come.
class Trail : public Ribbon {
public:
    void Load(const Element& element) override;
    void OnLateFrame() override;
    void OnDisable() override { Clear(); }
    void Draw(QuadBatch& batch) override;

    void Clear() { marks.clear(); }
    int PointCount() const { return static_cast<int>(marks.size()); }

    float time = 0.3f;      // seconds that a point lasts
    float spacing = 0.05f;  // in the node's own units
    bool emitting = true;

private:
    struct Mark {
        Vec3 position;
        float age = 0;
    };

    std::deque<Mark> marks;  // the newest first
};

}  // namespace engine
