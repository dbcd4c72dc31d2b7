/*
 * Finds states and clips by exact name, the first match winning, and takes a clip's length from
 * its latest curve end, or zero without curves.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

namespace engine {

float AnimationClip::Length() const {
    float length = 0;
    for (const AnimationCurve& curve : curves) length = std::max(length, curve.curve.EndTime());
    return length;
}

const AnimatorState* AnimatorController::FindState(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &AnimatorState::name);
    return found == states.end() ? nullptr : &*found;
}

std::shared_ptr<const AnimationClip> AnimatorController::FindClip(std::string_view name) const {
    // Null entries in `clips` are skipped before their name is read.
    const auto found = std::ranges::find_if(clips, [name](const auto& clip) { return clip && clip->name == name; });
    return found == clips.end() ? nullptr : *found;
}

}  // namespace engine
