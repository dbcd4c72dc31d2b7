#pragma once

#include "engine/core/curve.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class AnimatedProperty {
    Position,  ///< Local, in metres.
    Rotation,  ///< Local Euler angles, in degrees.
    Scale,     ///< Local.
    Float,     ///< A named number that the animator hands to a setter.
};

/// One axis of one property, over the clip's seconds.
struct AnimationCurve {
    /// The descendant of that name, or the animator's own object when empty. For a float: the float's name.
    std::string target;
    AnimatedProperty property = AnimatedProperty::Position;
    int axis = 0;  ///< 0 to 2 for x, y, z; 0 for a float.
    Curve curve;
};

/// Keyframed curves that play together. Share it through `std::shared_ptr`.
struct AnimationClip {
    std::string name;
    std::vector<AnimationCurve> curves;
    bool isLooping = false;

    /// Seconds: the last key of any curve.
    float Length() const;
};

/// A named state of an animator and the clip that it plays.
struct AnimatorState {
    std::string name;
    std::string clip;  ///< The clip's name; an empty name plays nothing.
    float speed = 1;
};

/// States and their clips, shared by every animator that uses them.
struct AnimatorController {
    std::vector<std::shared_ptr<const AnimationClip>> clips;
    std::vector<AnimatorState> states;
    std::string defaultState;  ///< Entered when the animator is enabled; the first state when empty.

    const AnimatorState* FindState(std::string_view name) const;
    std::shared_ptr<const AnimationClip> FindClip(std::string_view name) const;
};

}  // namespace engine
