/*
 * Measures and limits turns between quaternions, with q and -q counted as one rotation.
 */
#include "framework/helpers/rotation.h"

#include <glm/gtc/quaternion.hpp>

namespace framework {

float AngleBetween(engine::Quat from, engine::Quat to) {
    // Rounding can push the dot product past 1, where acos gives NaN.
    const float dot = std::min(std::abs(glm::dot(glm::normalize(from), glm::normalize(to))), 1.0f);
    return glm::degrees(2.0f * std::acos(dot));
}

bool SameRotation(engine::Quat left, engine::Quat right) {
    return std::abs(glm::dot(glm::normalize(left), glm::normalize(right))) > 0.999999f;
}

engine::Quat RotateTowards(engine::Quat from, engine::Quat to, float maxDegrees) {
    const float angle = AngleBetween(from, to);
    if (angle == 0 || angle <= maxDegrees) return to;
    if (glm::dot(from, to) < 0) to = -to;
    // With 90 degrees left and a limit of 30 the fraction is 1/3.
    return glm::normalize(glm::slerp(from, to, std::max(maxDegrees, 0.0f) / angle));
}

}  // namespace framework
