#pragma once

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"

#include <cstdint>
#include <memory>

namespace engine {

struct VoiceSettings {
    float gain = 1;
    float pitch = 1;
    bool isLooping = false;
    AudioChannel channel = AudioChannel::Sound;
};

/// Names one sound that plays. It is over when the clip has played out, or when stopped.
struct VoiceId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

/// Plays clips on the device's sources. It keeps each voice's place itself, on the engine's real clock, so that a
/// voice lasts as long with a device as without one.
class Mixer {
public:
    static VoiceId Start(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings);
    static void Change(VoiceId voice, const VoiceSettings& settings);
    static void Stop(VoiceId voice);
    static bool IsPlaying(VoiceId voice);
    /// Seconds into the clip.
    static float Position(VoiceId voice);
    static int PlayingCount();

    /// Frees the device's copy of a clip that is going.
    static void ForgetClip(const AudioClip& clip);
};

}  // namespace engine
