#pragma once

#include <array>
#include <cstddef>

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

/// What a hit does to the ball besides lowering its number.
enum class ObstacleReaction {
    Crash,  ///< Thrown about, and steering stops until it recovers.
    Bump,   ///< A hop, and it rolls on.
    None,
};

struct ObstacleReactionOf {
    ObstacleType type;
    ObstacleReaction reaction;
};

/// Every kind with the ball's reaction, in the order of the kinds' values. The content's table of models and level
/// names has one row for each of these, checked when it compiles.
inline constexpr std::array ObstacleReactions{
    ObstacleReactionOf{ObstacleType::Default, ObstacleReaction::Crash},
    ObstacleReactionOf{ObstacleType::Bump, ObstacleReaction::Bump},
    ObstacleReactionOf{ObstacleType::Cylinder, ObstacleReaction::Crash},
    ObstacleReactionOf{ObstacleType::GroundSpike, ObstacleReaction::Crash},
    ObstacleReactionOf{ObstacleType::GroundSpikeTriple, ObstacleReaction::Crash},
    ObstacleReactionOf{ObstacleType::RotatorCenter, ObstacleReaction::Crash},
    ObstacleReactionOf{ObstacleType::RotatorStick, ObstacleReaction::Crash},
    ObstacleReactionOf{ObstacleType::SideSpike, ObstacleReaction::Crash},
    ObstacleReactionOf{ObstacleType::Smasher, ObstacleReaction::Crash},
    ObstacleReactionOf{ObstacleType::Stabba, ObstacleReaction::Crash},
    ObstacleReactionOf{ObstacleType::BreakableDoor, ObstacleReaction::None},
};

inline constexpr std::size_t ObstacleTypeCount = ObstacleReactions.size();

constexpr bool IsInValueOrder(const auto& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (static_cast<std::size_t>(rows[i].type) != i) return false;
    return true;
}
static_assert(IsInValueOrder(ObstacleReactions), "one row for each kind, in the order of the kinds' values");

constexpr ObstacleReaction ReactionOf(ObstacleType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < ObstacleTypeCount ? ObstacleReactions[index].reaction : ObstacleReaction::Crash;
}

}  // namespace gameplay
