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

/// The same, with all that a narrow screen sees more of below: the camera tilts down by half the widening, so that the
/// top of its view stays where it was and what stands just below the top bar stays clear of it.
inline void KeepWidthAndTopInView(Camera& camera) {
    const float before = camera.fieldOfView;
    KeepWidthInView(camera);
    Node& node = camera.node();
    node.SetLocalEuler(node.LocalEuler() + Vec3((camera.fieldOfView - before) / 2, 0, 0));
}
