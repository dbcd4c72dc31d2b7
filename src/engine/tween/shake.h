#pragma once

#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"

namespace engine {

/// How a punch or shake moves, with its own defaults. Each starts from the object's local pose when the delay is
/// over, runs linearly unless given an ease, and ends back on that pose.
struct Vibration {
    float vibrato = 10;     ///< Punch: swings over the whole tween. Shake: shakes a second.
    float elasticity = 1;   ///< Punch: how far, as a share of the punch, it swings back past the start.
    float randomness = 90;  ///< Shake: degrees by which each shake may turn from the opposite of the last.
    bool fadeOut = true;    ///< Shake: the shakes shrink to nothing by the end.
};

/// Knocks the local position by `punch` and lets it swing back to rest.
Tween PunchPosition(GameObject& object, Vec3 punch, float duration, Vibration vibration = {});
/// Euler degrees.
Tween PunchRotation(GameObject& object, Vec3 punch, float duration, Vibration vibration = {});
Tween PunchScale(GameObject& object, Vec3 punch, float duration, Vibration vibration = {});

/// Shakes the local position by up to `strength` on each axis.
Tween ShakePosition(GameObject& object, float duration, Vec3 strength, Vibration vibration = {});
/// Euler degrees.
Tween ShakeRotation(GameObject& object, float duration, Vec3 strength, Vibration vibration = {});
Tween ShakeScale(GameObject& object, float duration, Vec3 strength, Vibration vibration = {});

}  // namespace engine
