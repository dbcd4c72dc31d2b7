#pragma once

#include "engine/audio/audio_clip.h"

#include <memory>
#include <string_view>
#include <vector>

namespace content {

/// The feedback sounds of the track, one clip under each name that the feedback presets play: short, softly
/// started and well below full scale, so that they bear endless repetition.
std::vector<std::shared_ptr<const engine::AudioClip>> EffectSoundClips();

/// One of them by name; null for a name that is not a feedback sound.
std::shared_ptr<const engine::AudioClip> EffectSound(std::string_view name);

}  // namespace content
