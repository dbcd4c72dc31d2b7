/*
 * Turns a component's volume, pitch, loop and mute state into settings for the mixer's voices. It
 * holds one voice for its own clip and a list of voices for one-shots. Each setter stores its
 * value and then calls `Refresh`, which sends new settings to all the voices held. An id may
 * outlast its voice: the mixer looks it up on each use and does nothing when the voice is over.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

namespace engine {

void AudioSource::Play() {
    Mixer::Stop(_voice);
    // The old voice has stopped by now, so a call on a disabled source still silences its clip.
    if (!IsActiveAndEnabled()) return;
    _voice = Mixer::Start(clip, Settings(1, _isLooping));
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    // Entries of one-shots that have played out leave the list only here and in `Stop`, so each
    // new one-shot first clears them.
    std::erase_if(_oneShots, [](const OneShot& playing) { return !Mixer::IsPlaying(playing.voice); });
    if (oneShot && IsActiveAndEnabled())
        _oneShots.push_back({Mixer::Start(oneShot, Settings(volumeScale, false)), volumeScale, oneShot});
}

void AudioSource::Stop() {
    Mixer::Stop(_voice);
    for (const OneShot& playing : _oneShots) Mixer::Stop(playing.voice);
    _oneShots.clear();
}

bool AudioSource::IsPlaying() const {
    return Mixer::IsPlaying(_voice) ||
           std::ranges::any_of(_oneShots, [](const OneShot& playing) { return Mixer::IsPlaying(playing.voice); });
}

bool AudioSource::IsPlaying(std::string_view clipName) const {
    if (clip && clip->Name() == clipName && Mixer::IsPlaying(_voice)) return true;
    return std::ranges::any_of(_oneShots, [clipName](const OneShot& playing) {
        return playing.clip->Name() == clipName && Mixer::IsPlaying(playing.voice);
    });
}

float AudioSource::PlaybackTime() const {
    return Mixer::Position(_voice);
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    Refresh();
}

void AudioSource::SetPitch(float pitch) {
    _pitch = pitch;
    Refresh();
}

void AudioSource::SetLoop(bool isLooping) {
    _isLooping = isLooping;
    Refresh();
}

void AudioSource::SetMute(bool isMuted) {
    _isMuted = isMuted;
    Refresh();
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

VoiceSettings AudioSource::Settings(float volumeScale, bool isLooping) const {
    // With `_volume` 0.5, a one-shot at scale 0.5 gets gain 0.25. Muting only zeroes the gain, so
    // the voice keeps its place.
    return {.gain = _isMuted ? 0 : _volume * volumeScale, .pitch = _pitch, .isLooping = isLooping, .channel = channel};
}

void AudioSource::Refresh() {
    Mixer::Change(_voice, Settings(1, _isLooping));
    for (const OneShot& playing : _oneShots) Mixer::Change(playing.voice, Settings(playing.volumeScale, false));
}

}  // namespace engine
