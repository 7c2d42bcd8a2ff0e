#pragma once

#include "engine/core/math.h"

namespace engine {

/// The size of the picture, in pixels.
class Screen {
public:
    static int Width() { return width; }
    static int Height() { return height; }
    static Vec2 Size() { return {width, height}; }
    /// Width over height.
    static float Aspect() { return Size().x / Size().y; }
    static void SetSize(int newWidth, int newHeight);

private:
    static inline int width = 750, height = 1334;
};

/// The one pointer, in pixels from the bottom left.
class Input {
public:
    static Vec2 Position();
    /// Went down in this frame. `Held` is true in that frame too.
    static bool Pressed();
    static bool Held();
    static bool Released();
    /// Notches turned in this frame, positive away from the user.
    static float Wheel();

    // The host reports what happens. A frame takes one press or release, so even the quickest tap is seen.
    static void Move(Vec2 position);
    static void Press(Vec2 position);
    static void Release(Vec2 position);
    static void Scroll(float notches);
    /// Called by the frame loop.
    static void BeginFrame();
};

}  // namespace engine
