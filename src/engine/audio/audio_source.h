#pragma once

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/scene/component.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

/// Plays clips, one of its own and any number of one-shots over it, while it is enabled on an active object: it
/// falls silent when disabled, and plays nothing until enabled again.
class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    AudioChannel channel = AudioChannel::Sound;
    bool playOnEnable = false;

    /// Its clip from the start, in place of the one that `Play` started before.
    void Play();
    /// Over whatever plays, never looping, at the source's pitch and volume times `volumeScale`.
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1);
    /// Everything that it plays.
    void Stop();
    /// While its clip or a one-shot sounds, also in silence without a device.
    bool IsPlaying() const;
    /// While a clip of that name sounds on it, its own or a one-shot.
    bool IsPlaying(std::string_view clipName) const;
    /// Seconds into its clip.
    float PlaybackTime() const;

    /// From 0 to 1. Changes take hold at once, one-shots that sound included.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    /// 1 is as recorded; 2 is an octave up and twice as fast.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool IsLooping() const { return _isLooping; }
    void SetLoop(bool isLooping);
    /// A muted source plays on, unheard.
    bool IsMuted() const { return _isMuted; }
    void SetMute(bool isMuted);

private:
    void OnEnable() override;
    void OnDisable() override;

    VoiceSettings Settings(float volumeScale, bool isLooping) const;
    void Refresh();

    struct OneShot {
        VoiceId voice;
        float volumeScale;
        std::shared_ptr<const AudioClip> clip;
    };

    VoiceId _voice;
    std::vector<OneShot> _oneShots;
    float _volume = 1;
    float _pitch = 1;
    bool _isLooping = false;
    bool _isMuted = false;
};

}  // namespace engine
