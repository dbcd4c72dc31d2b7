#pragma once

#include "engine/audio/audio_clip.h"

#include <memory>
#include <string_view>

namespace content {

/// The name of the soundtrack clip.
inline constexpr std::string_view MusicLoopName = "Music_Loop";

/// The game's one soundtrack: a light minute of melody, bass, soft chords and brushed percussion in F major that
/// loops without a seam. It is mixed well below the effects, which stay on top. Made once per process and shared:
/// what is not made yet is made at once.
std::shared_ptr<const engine::AudioClip> MusicLoop();
/// Makes a little more of the soundtrack, a hundredth of a second's work or so, so that the start can spread it over
/// frames that wait anyway. False once it is all made.
bool MakeMusicLoopPiece();

}  // namespace content
