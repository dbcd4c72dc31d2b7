#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>
#include <utility>

/// Axes: x right, y up, z forward, left-handed. Angles are in degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.1415927f;
inline constexpr Vec3 AxisX{1, 0, 0};
inline constexpr Vec3 AxisY{0, 1, 0};
inline constexpr Vec3 AxisZ{0, 0, 1};
inline constexpr Quat NoRotation{1, 0, 0, 0};

/// Roll about z, then pitch about x, then yaw about y.
Quat Euler(Vec3 degrees);
/// Each angle in [0, 360).
Vec3 EulerAnglesOf(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns +z onto `forward`. No rotation for a zero direction.
Quat LookRotation(Vec3 forward, Vec3 up = AxisY);
/// The zero vector when the length is 0.00001 or less.
Vec3 Normalized(Vec3 vector);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);
float MoveTowards(float from, float to, float maxDistance);

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Unclamped.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Converts to an integer type, truncating, and stops at that type's limits. Not-a-number gives 0.
template <std::integral To, class From>
To Saturate(From value) {
    using Limits = std::numeric_limits<To>;
    if constexpr (std::integral<From>) {
        if (std::cmp_less(value, Limits::min())) return Limits::min();
        if (std::cmp_greater(value, Limits::max())) return Limits::max();
    } else {
        if (std::isnan(value)) return 0;
        if (value <= static_cast<From>(Limits::min())) return Limits::min();
        if (value >= static_cast<From>(Limits::max())) return Limits::max();
    }
    return static_cast<To>(value);
}

/// To the nearest integer, halves to even, saturating.
inline int RoundToInt(double value) {
    return Saturate<int>(std::nearbyint(value));
}

template <std::signed_integral T>
T SaturatingAdd(T left, std::type_identity_t<T> right) {
    T sum;
    if (!__builtin_add_overflow(left, right, &sum)) return sum;
    return right > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
T SaturatingSubtract(T left, std::type_identity_t<T> right) {
    T difference;
    if (!__builtin_sub_overflow(left, right, &difference)) return difference;
    return right < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
T SaturatingMultiply(T left, std::type_identity_t<T> right) {
    T product;
    if (!__builtin_mul_overflow(left, right, &product)) return product;
    return (left < 0) == (right < 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

}  // namespace engine
