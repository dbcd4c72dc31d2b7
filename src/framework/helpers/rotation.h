#pragma once

#include "engine/core/math.h"

namespace framework {

/// Turns `from` toward `to` by at most `maxDegrees`, arriving exactly when the remaining angle is no larger.
engine::Quat RotateTowards(engine::Quat from, engine::Quat to, float maxDegrees);

/// Degrees between two rotations, along the shorter way.
float AngleBetween(engine::Quat from, engine::Quat to);

/// Two rotations count as one when the dot product of their unit quaternions exceeds 0.999999.
bool SameRotation(engine::Quat left, engine::Quat right);

}  // namespace framework
