/*
 * Swaps an animator's clips for randomly picked variants once, at creation. OnCreate gathers the
 * controller's distinct clips, asks PickFor for a replacement for each, and applies the resulting
 * pairs to the animator by clip name. The pairs stay in the override controller, where Find can
 * look them up.
 */
#include "gameplay/props/animation_override_handler.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/game_object.h"

#include <algorithm>

namespace gameplay {

// Null can mean an unknown name or a pair without a replacement.
std::shared_ptr<const engine::AnimationClip> AnimatorOverrideController::Find(std::string_view clipName) const {
    for (const auto& [clip, replacement] : overrides)
        if (clip && clip->name == clipName) return replacement;
    return nullptr;
}

void AnimatorOverrideController::ApplyTo(engine::Animator& animator) const {
    for (const auto& [clip, replacement] : overrides)
        if (clip) animator.OverrideClip(clip->name, replacement);
}

std::shared_ptr<const engine::AnimationClip>
AnimationOverrideHandler::PickFor(const std::shared_ptr<const engine::AnimationClip>& clip) const {
    // Clips match by pointer, not by name, and the first matching member wins. With three clips
    // the index is 0, 1 or 2, and 0 keeps the original. A clip no member lists is returned
    // unchanged, so it still gets a pair.
    for (const AnimationMember& member : animationMembers) {
        if (member.animationClips.empty() || member.animationClips.front() != clip) continue;
        const int count = static_cast<int>(member.animationClips.size());
        return member.animationClips[static_cast<std::size_t>(engine::Random::Shared().Range(0, count))];
    }
    return clip;
}

void AnimationOverrideHandler::OnCreate() {
    _animatorClipInfoDict.clear();
    _animator = Object().Get<engine::Animator>();
    if (!_animator) {
        engine::Log::Error("{}: {}", Object().name, MissingAnimatorMessage);
        return;
    }
    _animatorLayerNames = {std::string(engine::Animator::LayerName)};
    _animatorLayerCount = static_cast<int>(_animatorLayerNames.size());
    _animatorParameterNames = _animator->FloatNames();
    _animatorParameterCount = static_cast<int>(_animatorParameterNames.size());
    // Taken before the overrides are applied further down.
    for (int layer = 0; layer < _animatorLayerCount; ++layer)
        _animatorClipInfoDict[layer] = _animator->CurrentClipInfos();
    _animationClips.clear();
    if (_animator->controller)
        for (const auto& clip : _animator->controller->clips)
            if (clip && std::ranges::find(_animationClips, clip) == _animationClips.end())
                _animationClips.push_back(clip);
    _animatorOverrideController.overrides.clear();
    for (const auto& clip : _animationClips) _animatorOverrideController.overrides.emplace_back(clip, PickFor(clip));
    _animatorOverrideController.ApplyTo(*_animator);
}

}  // namespace gameplay
