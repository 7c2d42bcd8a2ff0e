/*
 * Carries out the scalar, vector, rotation and box maths of the engine, largely on top of glm.
 * Rotations cross to glm and back through two converters, so the order of quaternion components
 * matters in one place only. Nothing here keeps state: the velocity of a spring belongs to the
 * caller, who hands in the same variable each frame.
 */
#include "engine/core/math.h"

#include <glm/gtc/noise.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

constexpr float tiny = 1e-6f;

// The glm constructor takes w first, while `Quat` stores it last.
glm::quat ToGlm(Quat q) {
    return {q.w, q.x, q.y, q.z};
}
Quat FromGlm(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}

// The exact solution of the spring equation, not a small step along it, so a long frame does not
// make it unstable. From 1 to 0 at rest, with smoothTime 1 and deltaTime 0.5: stiffness 2, drift
// 1, decay 0.368, so the result is 0.736 and the velocity -0.736.
template <class T>
T Damp(T from, T to, T& velocity, float smoothTime, float deltaTime) {
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const T gap = from - to;
    const T drift = (velocity + gap * stiffness) * deltaTime;
    const float decay = std::exp(-stiffness * deltaTime);
    velocity = (velocity - drift * stiffness) * decay;
    return to + (gap + drift) * decay;
}

}  // namespace

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land on `length` itself: -1e-9 wrapped at 360 becomes 360 as a float, and 0 is
    // returned.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 is -340, which wraps to 20; from 10 to 350 is 340, which becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    return distance <= maxStep || distance < tiny ? to : from + (to - from) * (maxStep / distance);
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > tiny ? vector / length : Vec3(0);
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    return Damp(from, to, velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
    return Damp(from, to, velocity, smoothTime, deltaTime);
}

float PerlinNoise(float x, float y) {
    return 0.5f + 0.5f * glm::perlin(Vec2(x, y));
}

Quat Quat::Euler(Vec3 angles) {
    // Half angles in radians, as a quaternion needs. In the product below the rightmost factor, z,
    // turns first.
    const Vec3 half = angles * Radians(0.5f);
    return Quat{0, std::sin(half.y), 0, std::cos(half.y)} * Quat{std::sin(half.x), 0, 0, std::cos(half.x)} *
           Quat{0, 0, std::sin(half.z), std::cos(half.z)};
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0)) return {};
    Vec3 right = Normalized(glm::cross(up, forward));
    // With `up` along `forward` the cross product vanishes, so another axis stands in: (0, 1, 0)
    // becomes (1, 0, 0).
    if (right == Vec3(0)) right = Normalized(glm::cross(Vec3(up.y, up.z, up.x), forward));
    return FromGlm(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Vec3 Quat::ToEuler() const {
    const glm::mat3 m = glm::mat3_cast(ToGlm(*this));
    // The length of the forward axis on the ground plane; near zero, its yaw can no longer be read
    // from it.
    const float level = std::hypot(m[2].x, m[2].z);
    Vec3 angles{std::atan2(-m[2].y, level), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)};
    // Straight up or down, yaw and roll are the same turn.
    if (level < 1e-4f) angles = {angles.x, std::atan2(-m[0].z, m[0].x), 0};
    // Without the cut-off, a residue of -9e-7 radians would read as nearly 360 degrees instead of
    // 0.
    const auto wrap = [](float radians) { return std::abs(radians) < tiny ? 0 : Repeat(Degrees(radians), 360); };
    return {wrap(angles.x), wrap(angles.y), wrap(angles.z)};
}

Quat Quat::operator*(Quat other) const {
    return FromGlm(ToGlm(*this) * ToGlm(other));
}

Vec3 Quat::operator*(Vec3 vector) const {
    return ToGlm(*this) * vector;
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(ToGlm(rotation));
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 middle = matrix * Vec4(Centre(), 1);
    const Vec3 half = Size() * 0.5f;
    // Absolute values add up the furthest reach of the corners on each axis without visiting all
    // eight. A square with half sides of 1, turned by 45 degrees, reaches 1.414.
    const Vec3 reach =
        glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
    return {middle - reach, middle + reach};
}

}  // namespace engine
