/*
 * Turns a tween's linear progress into an eased one, by a formula for each shape. Most shapes come
 * from an "in" curve: the "out" form is that curve turned about the centre, 1 - in(1 - t), and the
 * "in-out" form joins a half-size copy of each. The bounce is written the other way round, from
 * its "out" form. The functions keep no state, so the same input gives the same value.
 */
#include "engine/tween/ease.h"

#include "engine/core/math.h"

#include <cmath>

namespace engine {
namespace {

constexpr float Overshoot = 1.70158f;
constexpr float InOutOvershoot = Overshoot * 1.525f;
constexpr int Flickers = 2;
constexpr float FlickerDepth = 0.35f;

// Four upward-opening parabolas that meet at 1, each with t shifted to its own lowest point. The
// first rises from 0, and the others dip to 0.75, 0.9375 and 0.984375. At the first join, t = 1 /
// 2.75, both sides give 1, so there is no jump.
float OutBounce(float t) {
    constexpr float Scale = 7.5625f;
    constexpr float Width = 2.75f;
    if (t < 1 / Width) return Scale * t * t;
    if (t < 2 / Width) {
        t -= 1.5f / Width;
        return Scale * t * t + 0.75f;
    }
    if (t < 2.5f / Width) {
        t -= 2.25f / Width;
        return Scale * t * t + 0.9375f;
    }
    t -= 2.625f / Width;
    return Scale * t * t + 0.984375f;
}

// For a square curve at t = 0.75, the second half gives 1 - in(0.5) / 2 = 0.875.
float InOut(float t, float (*in)(float)) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float Power(float t, int power) {
    return std::pow(t, static_cast<float>(power));
}

float InElastic(float t) {
    // The ends are returned outright, since the formula gives about -0.0005 at 0.
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * Pi / 3));
}

// Negative until t reaches Overshoot / (Overshoot + 1), about 0.63, which is the pull back before
// the move.
float InBack(float t) {
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

/// A dip that comes and goes `Flickers` times on top of the envelope, and is gone at both ends.
float Flickered(float envelope, float t) {
    // The dip scales with the envelope. For Flash at t = 0.25 the sine is 1, so 0.25 loses 0.35 *
    // 0.75 of itself and becomes about 0.184.
    return envelope - FlickerDepth * std::abs(std::sin(Pi * Flickers * t)) * (1 - t) * envelope;
}

}  // namespace

float EaseValue(Ease ease, float t) {
    const auto in = [t](int power) { return Power(t, power); };
    const auto out = [t](int power) { return 1 - Power(1 - t, power); };
    const auto inOut = [t](int power) { return t < 0.5f ? Power(2 * t, power) / 2 : 1 - Power(2 - 2 * t, power) / 2; };
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * Pi / 2);
    case Ease::OutSine: return std::sin(t * Pi / 2);
    case Ease::InOutSine: return (1 - std::cos(Pi * t)) / 2;
    case Ease::InQuad: return in(2);
    case Ease::OutQuad: return out(2);
    case Ease::InOutQuad: return inOut(2);
    case Ease::InCubic: return in(3);
    case Ease::OutCubic: return out(3);
    case Ease::InOutCubic: return inOut(3);
    case Ease::InQuart: return in(4);
    case Ease::OutQuart: return out(4);
    case Ease::InOutQuart: return inOut(4);
    case Ease::InQuint: return in(5);
    case Ease::OutQuint: return out(5);
    case Ease::InOutQuint: return inOut(5);
    // The power alone would start at 2^-10, about 0.001, rather than at 0.
    case Ease::InExpo: return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo: return InOut(t, [](float u) { return u <= 0 ? 0.0f : std::pow(2.0f, 10 * u - 10); });
    // The floor at 0 keeps the root from giving NaN when t goes past 1.
    case Ease::InCirc: return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
    case Ease::OutCirc: return std::sqrt(std::max(0.0f, 1 - (t - 1) * (t - 1)));
    case Ease::InOutCirc: return InOut(t, [](float u) { return 1 - std::sqrt(std::max(0.0f, 1 - u * u)); });
    case Ease::InBack: return InBack(t);
    case Ease::OutBack: return 1 - InBack(1 - t);
    case Ease::InOutBack: return InOut(t, [](float u) { return u * u * ((InOutOvershoot + 1) * u - InOutOvershoot); });
    case Ease::InElastic: return InElastic(t);
    case Ease::OutElastic: return 1 - InElastic(1 - t);
    case Ease::InOutElastic: return InOut(t, InElastic);
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return InOut(t, [](float u) { return 1 - OutBounce(1 - u); });
    case Ease::Flash: return Flickered(t, t);
    case Ease::InFlash: return Flickered(in(2), t);
    case Ease::OutFlash: return Flickered(out(2), t);
    case Ease::InOutFlash: return Flickered(inOut(2), t);
    }
    // Reached only by a value outside the enum, which then runs linearly.
    return t;
}

}  // namespace engine
