#pragma once

#include "engine/core/math.h"

namespace content {

/// What a run camera keeps in view: the ball and its number at either edge of its road, and where they are now.
/// Metres, in the road's axes.
struct FramedBall {
    float roadBound = 0;    ///< How far from the road's centre the ball's centre may go.
    float targetBound = 0;  ///< How far the camera target may go, on the ball's side.
    float ballX = 0;        ///< Where the ball is now: the bonus stage brings it in without its camera target.
    float targetX = 0;
    float radius = 0;
    float labelHalfWidth = 0;
    float labelHeight = 0;  ///< Of the label's centre, above the road.
};

/// How one camera frames the ball: metres in the target's heading, and its lens's vertical field of view in degrees.
struct RunFraming {
    engine::Vec3 offset{0};
    engine::Vec3 lookAhead{0};
    float fieldOfView = 60;
};

/// The multiple of its follow offset and look-ahead at which the camera keeps the whole ball and its label within the
/// view's width with the ball at either edge; 1 when the framing as it stands does, and at most `farthest`. Both grow
/// alike, so the ball keeps its place on the screen and the horizon its height.
float FittingDistance(const RunFraming& framing, float aspect, const FramedBall& ball, float farthest);

}  // namespace content
