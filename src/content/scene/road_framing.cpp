#include "content/scene/road_framing.h"

namespace content {
namespace {

using engine::Vec3;

/// The share of the view's half-width kept clear between the ball and the screen's edge.
constexpr float EdgeMargin = 0.08f;
/// Halvings of the search: a thousandth of the range is closer than a pixel.
constexpr int SearchSteps = 12;

/// Whether a sphere lies within the horizontal half-angle whose tangent is `halfWidth`, seen from a camera at `eye`
/// looking at `aim`. The bounding planes of the view's width hold the camera's up axis, so the sphere's widest angle
/// in its view's xz-plane is exact.
bool WithinWidth(Vec3 eye, Vec3 aim, Vec3 centre, float radius, float halfWidth) {
    const engine::Quat rotation = engine::LookRotation(aim - eye);
    const Vec3 seen = glm::inverse(rotation) * (centre - eye);
    const float distance = std::hypot(seen.x, seen.z);
    if (seen.z <= 0 || distance <= radius) return false;
    const float widest = std::abs(std::atan2(seen.x, seen.z)) + std::asin(radius / distance);
    return widest < std::atan(halfWidth);
}

/// Whether the ball at `x` and its label fit the view from behind a camera target at `targetX`.
bool FitsAt(const RunFraming& framing, float share, float halfWidth, const FramedBall& ball, float x, float targetX) {
    const Vec3 eye = Vec3(targetX, 0, 0) + framing.offset * share;
    const Vec3 aim = framing.lookAhead * share;
    return WithinWidth(eye, aim, {x, ball.radius, 0}, ball.radius, halfWidth) &&
           WithinWidth(eye, aim, {x, ball.labelHeight, 0}, ball.labelHalfWidth, halfWidth);
}

bool Fits(const RunFraming& framing, float share, float halfWidth, const FramedBall& ball) {
    // Held at an edge, the camera target rests at its own bound on the same side as the ball.
    for (const float side : {-1.0f, 1.0f})
        if (!FitsAt(framing, share, halfWidth, ball, side * ball.roadBound, side * ball.targetBound)) return false;
    return FitsAt(framing, share, halfWidth, ball, ball.ballX, ball.targetX);
}

}  // namespace

float FittingDistance(const RunFraming& framing, float aspect, const FramedBall& ball, float farthest) {
    const float halfWidth = std::tan(glm::radians(framing.fieldOfView) / 2) * aspect * (1 - EdgeMargin);
    if (Fits(framing, 1, halfWidth, ball)) return 1;
    if (!Fits(framing, farthest, halfWidth, ball)) return farthest;
    float near = 1;
    float far = farthest;
    for (int step = 0; step < SearchSteps; ++step) {
        const float middle = (near + far) / 2;
        (Fits(framing, middle, halfWidth, ball) ? far : near) = middle;
    }
    return far;
}

}  // namespace content
