#pragma once

#include "engine/scene/node.h"
#include "framework/prelude.h"

/// A snapshot of a node's pose, for remembering and restoring layouts.
struct PointData {
    PointData() = default;
    PointData(const Node& transform, bool local)
        : pos(local ? transform.LocalPosition() : transform.Position()),
          euler(local ? transform.LocalEuler() : transform.Euler()),
          scale(local ? transform.LocalScale() : transform.WorldScale()) {}

    void Reset() { *this = {}; }
    void SetPos(Vec3 position) { pos = position; }
    void SetEuler(Vec3 angles) { euler = angles; }

    Vec3 pos{0};
    Vec3 euler{0};  // degrees
    Vec3 scale{1};
};
