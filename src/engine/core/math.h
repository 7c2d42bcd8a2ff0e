#pragma once

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// The world is left-handed: x to the right, y up, z forward. Angles are in degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

inline constexpr float pi = 3.14159265358979f;
constexpr float Radians(float degrees) {
    return degrees * (pi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / pi);
}

constexpr float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}  // 0 for "not a number"
/// 1 for zero and above, else -1.
constexpr float Sign(float value) {
    return value >= 0 ? 1.f : -1.f;
}
/// `t` is held to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}
/// Wraps into [0, length).
float Repeat(float value, float length);
/// The shortest turn between two angles, in (-180, 180].
float DeltaAngle(float from, float to);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// Length 1, or zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);
/// One frame of a critically damped spring that takes about `smoothTime` seconds. Keep `velocity` between calls.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime);
/// Smooth gradient noise in about 0..1.
float PerlinNoise(float x, float y);

/// A rotation. Angles apply in the order z, x, y.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    static Quat Euler(Vec3 angles);
    /// Turns +z to `forward`.
    static Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});

    /// Each angle in [0, 360).
    Vec3 ToEuler() const;
    Quat Inverse() const { return {-x, -y, -z, w}; }
    Quat operator*(Quat other) const;
    Vec3 operator*(Vec3 vector) const;
};

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

/// Red, green, blue and alpha in 0..1, not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(unsigned rgb, float alpha = 1) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    /// The inverse of `Hex`, without the alpha.
    constexpr unsigned Rgb() const {
        const auto byte = [](float channel) { return unsigned(channel * 255 + 0.5f) & 255; };
        return byte(r) << 16 | byte(g) << 8 | byte(b);
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    bool operator==(const Color&) const = default;
};

/// The colours that templates can name.
namespace palette {
inline constexpr Color white{1, 1, 1, 1}, black{0, 0, 0, 1}, clear{0, 0, 0, 0};
inline constexpr Color ink = Color::Hex(0x4A2F1D), cream = Color::Hex(0xFFF6E0), panel = Color::Hex(0xF7E3B5);
inline constexpr Color gold = Color::Hex(0xFFC933), green = Color::Hex(0x72D94F), blue = Color::Hex(0x58C3FF);
inline constexpr Color red = Color::Hex(0xFF6B5A), violet = Color::Hex(0xB58CFF), grass = Color::Hex(0x8FD457);
inline constexpr Color grey = Color::Hex(0xB5ADA6);
// The tones of grades and rarities, of gains and of warnings.
inline constexpr Color snow = Color::Hex(0xF8F8F8), sky = Color::Hex(0x0BADFF), azure = Color::Hex(0x0895FF);
inline constexpr Color sea = Color::Hex(0x0080C8), cobalt = Color::Hex(0x2F5BD0), orchid = Color::Hex(0xD12AFF);
inline constexpr Color purple = Color::Hex(0xC300FF), tangerine = Color::Hex(0xFF8C10), amber = Color::Hex(0xFF9300);
inline constexpr Color pumpkin = Color::Hex(0xFF6D00), rust = Color::Hex(0xC4610F), scarlet = Color::Hex(0xF21F19);
inline constexpr Color cherry = Color::Hex(0xE02A1E), raspberry = Color::Hex(0xC92A4E), leaf = Color::Hex(0x05C309);
inline constexpr Color forest = Color::Hex(0x1F8040);
}  // namespace palette

/// An upright rectangle.
struct Rect {
    Vec2 min{0}, max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

/// A box along the axes.
struct Bounds {
    Vec3 min{0}, max{0};

    Vec3 Size() const { return max - min; }
    Vec3 Centre() const { return (min + max) * 0.5f; }
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
    bool Overlaps(const Bounds& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y && min.z <= o.max.z &&
               o.min.z <= max.z;
    }
    /// The box around this one after a transform.
    Bounds Transformed(const Mat4& matrix) const;
};

/// A half line; the direction has length 1.
struct Ray {
    Vec3 origin{0}, direction{0, 0, 1};

    Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
