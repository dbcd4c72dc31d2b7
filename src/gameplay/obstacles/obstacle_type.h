#pragma once

namespace gameplay {

/// The obstacle kinds; the kind decides how the ball reacts to a hit.
enum class ObstacleType {
    Default = 0,
    Bump = 1,
    Cylinder = 2,
    GroundSpike = 3,
    GroundSpikeTriple = 4,
    RotatorCenter = 5,
    RotatorStick = 6,
    SideSpike = 7,
    Smasher = 8,
    Stabba = 9,
    BreakableDoor = 10,
};

}  // namespace gameplay
