#pragma once

#include "engine/audio/audio_clip.h"

#include <memory>
#include <string_view>
#include <vector>

namespace content {

/// The ball's own effects beside those of the feedback presets.
inline constexpr std::string_view EatSound = "SFX_Eat";
inline constexpr std::string_view DeathSound = "SFX_Death";

/// The interface sounds, by clip name.
namespace ui_sound {
inline constexpr std::string_view Tap = "UI_Tap";
inline constexpr std::string_view Switch = "UI_Switch";
inline constexpr std::string_view Coin = "UI_Coin";
inline constexpr std::string_view Popup = "UI_Popup";
inline constexpr std::string_view Go = "UI_Go";
inline constexpr std::string_view WheelSpin = "UI_Wheel_Spin";
inline constexpr std::string_view Win = "UI_Win";
inline constexpr std::string_view Fail = "UI_Fail";
}  // namespace ui_sound

/// The effect sounds of the track, one clip under each name that the feedback presets play, and the ball's eat and
/// death: short, softly started and well below full scale, so that they bear endless repetition.
std::vector<std::shared_ptr<const engine::AudioClip>> EffectSoundClips();
/// One of them by name; null for a name that is not an effect sound.
std::shared_ptr<const engine::AudioClip> EffectSound(std::string_view name);

/// The interface sounds under the names of `ui_sound`, made the same way.
std::vector<std::shared_ptr<const engine::AudioClip>> UiSoundClips();
std::shared_ptr<const engine::AudioClip> UiSound(std::string_view name);

}  // namespace content
