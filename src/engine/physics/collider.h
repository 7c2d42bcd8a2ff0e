#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace engine {

/// A box, or the ellipsoid inside it, that rays hit, bodies rest on and triggers notice. It turns and scales with its
/// node; overlaps are judged by the upright box around it.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;
    /// Reads `box` (the size), `centre`, `round` and `trigger`.
    void Load(const Element& element) override;
    void OnDisable() override;

    Bounds WorldBounds() const;
    Vec3 ClosestPoint(Vec3 point) const { return WorldBounds().ClosestPoint(point); }
    /// How far along the ray it is entered; a ray that starts inside hits nothing.
    std::optional<float> Intersect(const Ray& ray) const;

    Vec3 size{1};
    Vec3 centre{0};
    bool round = false;
    bool isTrigger = false;
};

}  // namespace engine
