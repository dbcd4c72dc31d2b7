#pragma once

#include "engine/core/color.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"

#include <functional>

namespace engine {

template <class T>
concept Tweenable = std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Vec4> ||
                    std::same_as<T, Color>;

/// A routine of `owner`'s that calls `drive` each frame with the linear share of `duration` game seconds gone, and
/// with 1 on the frame that reaches the end. `alreadyGone` seconds count as gone at the start: a routine whose first
/// drawn frame already carries its share passes that frame's length. It returns when the end is reached, or early,
/// without the end, when `target` goes; stopping it (its owner gone or hidden) stops the tween too.
Task<> TweenRoutine(const Owner& owner, Lifetime target, float duration, float alreadyGone,
                    std::function<void(float share)> drive);

/// Feeds `setter` the values from `from` to `to`. It ends with `owner`.
template <Tweenable T>
Tween TweenValue(Lifetime owner, T from, T to, float duration, std::function<void(T)> setter) {
    return StartTween(owner, duration, [from, to, setter = std::move(setter)](bool begin, float progress) {
        if (!begin) setter(Lerp(from, to, progress));
    });
}

/// The same, from whatever `getter` gives when the delay is over.
template <Tweenable T>
Tween TweenValue(Lifetime owner, std::function<T()> getter, T to, float duration, std::function<void(T)> setter) {
    return StartTween(
        owner, duration,
        [getter = std::move(getter), to, setter = std::move(setter), from = T()](bool begin, float progress) mutable {
            if (begin)
                from = getter();
            else
                setter(Lerp(from, to, progress));
        });
}

// The tweens of an object start from its pose when their delay is over, and end with the object.

Tween MoveTo(GameObject& object, Vec3 position, float duration);
Tween MoveLocalTo(GameObject& object, Vec3 localPosition, float duration);
/// Moves there in `jumps` hops that rise `power` metres above the straight line.
Tween JumpTo(GameObject& object, Vec3 position, float power, int jumps, float duration);
Tween JumpLocalTo(GameObject& object, Vec3 localPosition, float power, int jumps, float duration);
Tween ScaleTo(GameObject& object, Vec3 localScale, float duration);
/// The shorter way round, to Euler angles in degrees.
Tween RotateLocalTo(GameObject& object, Vec3 degrees, float duration);
/// Turns by these Euler angles about its own axes, a whole turn or more included.
Tween RotateLocalBy(GameObject& object, Vec3 degrees, float duration);

}  // namespace engine
