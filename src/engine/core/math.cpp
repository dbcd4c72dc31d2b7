/*
 * Converts between angles in degrees and quaternions, and gives vector helpers a defined result
 * for degenerate input.
 */
#include "engine/core/math.h"

namespace engine {
namespace {

// Maps the -180 to 180 of `atan2` onto a full turn: -90 becomes 270, while -0.00005 becomes 0.
float WrapDegrees(float radians) {
    const float degrees = glm::degrees(radians);
    // Rounding noise just below 0 must not read as a full turn.
    return degrees < -1e-4f ? degrees + 360.0f : std::max(degrees, 0.0f);
}

}  // namespace

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, AxisY) * AngleAxis(degrees.x, AxisX) * AngleAxis(degrees.z, AxisZ);
}

Vec3 EulerAnglesOf(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = WrapDegrees(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll turn about the same line, so the whole turn is
    // reported as yaw and roll is 0.
    if (level < 1e-4f) return {pitch, WrapDegrees(std::atan2(-right.z, right.x)), 0};
    return {pitch, WrapDegrees(std::atan2(forward.x, forward.z)), WrapDegrees(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), Normalized(axis));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return NoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` is zero or parallel to `forward`, so another axis stands in, chosen not to be parallel
    // as well.
    if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? AxisZ : AxisY, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec3(0);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    // The test for 0 matters when `maxDistance` is negative: equal points would otherwise divide
    // by zero.
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

float MoveTowards(float from, float to, float maxDistance) {
    return std::abs(to - from) <= maxDistance ? to : from + std::copysign(maxDistance, to - from);
}

}  // namespace engine
