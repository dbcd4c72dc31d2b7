#pragma once

#include "engine/core/math.h"

namespace engine {
class GameObject;
}

namespace framework {

/// Range mapping and growth formulas.
struct Formula1 {
    static float OutSine(float baseValue, float currentLevel);
    static float SquareRoot(float baseValue, float currentLevel);
    /// Unclamped. An empty input range gives `outMin`.
    static double Map(double input, double inMin, double inMax, double outMin, double outMax);
    static double ClampedMap(double input, double inMin, double inMax, double outMin, double outMax);
};

/// A point on a parabolic arc from `start` to `end` that rises `height` at the middle. `t` beyond 0..1 holds the
/// base point at its end but keeps the arc term.
struct Formula2 {
    static engine::Vec2 SmoothCurve(engine::Vec2 start, engine::Vec2 end, float height, float t);
};

struct Formula3 {
    static engine::Vec3 SmoothCurveX(engine::Vec3 start, engine::Vec3 end, float height, float t);
    static engine::Vec3 SmoothCurveY(engine::Vec3 start, engine::Vec3 end, float height, float t);
    static engine::Vec3 SmoothCurveZ(engine::Vec3 start, engine::Vec3 end, float height, float t);
};

/// Which side of `you` a target is on.
struct DotHelper {
    /// Also true for a target exactly beside.
    static bool CheckInFront(const engine::GameObject& you, const engine::GameObject& target);
    /// True for a target on your right-hand side, whatever the name says.
    static bool CheckInLeft(const engine::GameObject& you, const engine::GameObject& target);
};

}  // namespace framework
