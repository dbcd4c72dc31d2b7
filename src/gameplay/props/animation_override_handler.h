#pragma once

#include "engine/animation/animator.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace gameplay {

/// A clip of an animator's controller and the variants that may play in its place.
struct AnimationMember {
    std::string name;
    /// The first is the clip to replace; every one of them, the first too, may be picked.
    std::vector<std::shared_ptr<const engine::AnimationClip>> animationClips;
};

/// The clips an animator plays in place of its controller's own, by the replaced clip's name.
struct AnimatorOverrideController {
    using Pair = std::pair<std::shared_ptr<const engine::AnimationClip>, std::shared_ptr<const engine::AnimationClip>>;

    std::vector<Pair> overrides;  ///< (the controller's clip, the one that plays instead)

    /// The clip that plays under that name: its replacement, or none when it has none.
    std::shared_ptr<const engine::AnimationClip> Find(std::string_view clipName) const;
    void ApplyTo(engine::Animator& animator) const;
};

/// Makes objects made from one template look less alike: when it is made, every clip of its animator that a member
/// names is replaced by one of that member's clips, picked at random.
class AnimationOverrideHandler : public engine::Component {
public:
    static constexpr std::string_view MissingAnimatorMessage = "Animator component is null";

    std::vector<AnimationMember> animationMembers;

    const std::vector<std::string>& AnimatorLayerNames() const { return _animatorLayerNames; }
    const std::vector<std::string>& AnimatorParameterNames() const { return _animatorParameterNames; }
    const std::vector<std::shared_ptr<const engine::AnimationClip>>& AnimationClips() const { return _animationClips; }
    const AnimatorOverrideController& OverrideController() const { return _animatorOverrideController; }

private:
    void OnCreate() override;
    std::shared_ptr<const engine::AnimationClip>
    PickFor(const std::shared_ptr<const engine::AnimationClip>& clip) const;

    AnimatorOverrideController _animatorOverrideController;
    engine::Animator* _animator = nullptr;
    int _animatorLayerCount = 0;
    int _animatorParameterCount = 0;
    std::map<int, std::vector<engine::Animator::ClipInfo>> _animatorClipInfoDict;
    std::vector<std::string> _animatorLayerNames;
    std::vector<std::string> _animatorParameterNames;
    std::vector<std::shared_ptr<const engine::AnimationClip>> _animationClips;
};

}  // namespace gameplay
