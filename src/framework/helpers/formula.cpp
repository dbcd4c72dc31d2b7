/*
 * Computes growth values, range mappings, arc points and side tests as stateless functions; the
 * arcs add a parabola to a straight line whose progress is clamped.
 */
#include "framework/helpers/formula.h"

#include "engine/scene/game_object.h"

#include <cmath>

namespace framework {
namespace {

// Zero at both ends and equal to height at the middle: height 2 at t 0.5 gives 4 * (1 - 0.5) = 2.
float ArcTerm(float height, float t) {
    return 4 * (height * t - height * t * t);
}

engine::Vec3 Base(engine::Vec3 start, engine::Vec3 end, float t) {
    return start + (end - start) * engine::Clamp01(t);
}

}  // namespace

float Formula1::OutSine(float baseValue, float currentLevel) {
    return std::sin(currentLevel * engine::Pi * 0.5f) + baseValue;
}

float Formula1::SquareRoot(float baseValue, float currentLevel) {
    // The root term is the level to the power 2.5, so base 10 at level 4 gives 10 + 4 + 32 = 46; a
    // negative level gives NaN.
    return baseValue + currentLevel + std::sqrt(std::pow(currentLevel, 5.0f));
}

double Formula1::Map(double input, double inMin, double inMax, double outMin, double outMax) {
    if (inMax == inMin) return outMin;
    return (input - inMin) * (outMax - outMin) / (inMax - inMin) + outMin;
}

double Formula1::ClampedMap(double input, double inMin, double inMax, double outMin, double outMax) {
    // Expects inMin below inMax; the output range may run downwards.
    if (input < inMin) return outMin;
    if (input > inMax) return outMax;
    return Map(input, inMin, inMax, outMin, outMax);
}

engine::Vec2 Formula2::SmoothCurve(engine::Vec2 start, engine::Vec2 end, float height, float t) {
    const engine::Vec2 base = start + (end - start) * engine::Clamp01(t);
    return {base.x, base.y + ArcTerm(height, t)};
}

engine::Vec3 Formula3::SmoothCurveX(engine::Vec3 start, engine::Vec3 end, float height, float t) {
    return Base(start, end, t) + engine::Vec3(4 * height * (t - t * t), 0, 0);
}

engine::Vec3 Formula3::SmoothCurveY(engine::Vec3 start, engine::Vec3 end, float height, float t) {
    return Base(start, end, t) + engine::Vec3(0, 4 * height * (t - t * t), 0);
}

engine::Vec3 Formula3::SmoothCurveZ(engine::Vec3 start, engine::Vec3 end, float height, float t) {
    return Base(start, end, t) + engine::Vec3(0, 0, 4 * height * (t - t * t));
}

bool DotHelper::CheckInFront(const engine::GameObject& you, const engine::GameObject& target) {
    // Only the sign matters, so the offset is not normalised.
    return glm::dot(you.Forward(), target.Position() - you.Position()) >= 0;
}

bool DotHelper::CheckInLeft(const engine::GameObject& you, const engine::GameObject& target) {
    // Facing +Z with up +Y, an offset along +X gives a cross product along +Y, hence true;
    // straight ahead gives zero, hence false.
    return glm::dot(glm::cross(you.Forward(), target.Position() - you.Position()), you.Up()) > 0;
}

}  // namespace framework
