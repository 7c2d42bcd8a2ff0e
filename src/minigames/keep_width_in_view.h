#pragma once

#include "engine/core/input.h"
#include "engine/render/camera.h"
#include "framework/prelude.h"

/// A narrow screen sees more above and below the scene, rather than less of its sides.
inline void KeepWidthInView(Camera& camera) {
    constexpr float designAspect = 750.f / 1334;
    const float stretch = std::max(1.f, designAspect / Screen::Aspect());
    camera.fieldOfView = 2 * Degrees(std::atan(std::tan(Radians(camera.fieldOfView / 2)) * stretch));
}
