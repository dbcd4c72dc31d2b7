/*
 * Plays clips by name from three tables, which Initialize must fill before a name can be found.
 * Named requests take one path: the sound switch is tested, the started event is raised, the name
 * is looked up, and only then is the source touched, so a missing source is tolerated but an
 * unknown name throws. The continuous sound works differently: its source keeps running and is
 * made audible or silent by its mute flag.
 */
#include "framework/audio/audio_manager.h"

#include "engine/core/strings.h"
#include "engine/scene/required_fields.h"

namespace framework {
namespace {

// Null entries are skipped. When two clips share a name, emplace keeps the first one in list
// order.
void Fill(AudioManager::ClipTable& table, const std::vector<AudioManager::Clip>& clips) {
    for (const AudioManager::Clip& clip : clips)
        if (clip) table.emplace(clip->Name(), clip);
}

}  // namespace

void AudioManager::Initialize() {
    if (_isInitialized) return;
    Fill(_sfx, sFXClipList);
    Fill(_soundTracks, soundTrackClipList);
    Fill(_ui, uiClipList);
    _isInitialized = true;
}

// The returned reference points into the table, so it stays valid while that entry is kept; later
// insertions do not move it.
const AudioManager::Clip& AudioManager::ClipNamed(const ClipTable& table, std::string_view name) {
    const auto found = table.find(name);
    if (found == table.end())
        throw std::invalid_argument("Given audio clip name doesn't exist in Audio Manager (" + std::string(name) + ")");
    return found->second;
}

void AudioManager::SetDisableAudio(bool isDisabled) {
    _disableAudio = isDisabled;
    StopAndPlayAllAudioSources(isDisabled);
}

void AudioManager::StopAndPlayAllAudioSources(bool off) {
    if (off) {
        if (sfxAudioSource) sfxAudioSource->Stop();
        if (uiAudioSource) uiAudioSource->Stop();
        if (continuousAudioSourceSample) {
            continuousAudioSourceSample->SetMute(true);
            continuousAudioSourceSample->Stop();
        }
    } else if (continuousAudioSourceSample) {
        // Switching the sound back on leaves the continuous source muted; PlayContinuousSound
        // starts and unmutes it at the next request.
        continuousAudioSourceSample->SetMute(true);
        continuousAudioSourceSample->SetLoop(true);
    }
}

void AudioManager::SetDisableMusic(bool isDisabled) {
    _disableMusic = isDisabled;
    StopAndPlayMusicSource(isDisabled);
}

void AudioManager::StopAndPlayMusicSource(bool off) {
    if (!soundTrackAudioSource) return;
    if (off) {
        soundTrackAudioSource->Stop();
        return;
    }
    // The factory runs only while the source has no clip, so a successful result is made once. If
    // it returns null, the source stays empty and the next switch-on tries again.
    if (!soundTrackAudioSource->clip && makeSoundTrack) {
        if (Clip clip = makeSoundTrack()) {
            // The table takes its copy before the move below empties the local pointer.
            _soundTracks.emplace(clip->Name(), clip);
            soundTrackAudioSource->clip = std::move(clip);
        }
    }
    soundTrackAudioSource->Play();
}

void AudioManager::PlaySfxAudio(std::string_view name) {
    if (_disableAudio) return;
    OnSfxAudioClipStarted.Raise();
    const Clip& clip = ClipNamed(_sfx, name);
    if (!sfxAudioSource) return;
    sfxAudioSource->SetPitch(1);
    sfxAudioSource->PlayOneShot(clip);
}

void AudioManager::PlaySfxAudioWithPitch(std::string_view name) {
    if (_disableAudio) return;
    OnSfxAudioClipStarted.Raise();
    const Clip& clip = ClipNamed(_sfx, name);
    if (engine::IsBlank(_pitchKey)) _pitchKey = name;
    // A change of clip restarts the climb: requests for a, a, a, b play at 1, 1.05, 1.1 and 1.
    if (_pitchKey != name) _pitchValue = 1;
    _pitchKey = name;
    if (sfxAudioSource) {
        sfxAudioSource->SetPitch(_pitchValue);
        sfxAudioSource->PlayOneShot(clip);
    }
    _pitchValue += PitchStep;
}

void AudioManager::PlaySoundTrackAudio(std::string_view name) {
    if (_disableAudio) return;
    OnSoundTrackAudioClipStarted.Raise();
    const Clip& clip = ClipNamed(_soundTracks, name);
    if (!soundTrackAudioSource) return;
    soundTrackAudioSource->clip = clip;
    soundTrackAudioSource->Play();
}

void AudioManager::StopSoundTrackAudio() {
    if (soundTrackAudioSource) soundTrackAudioSource->Stop();
}

void AudioManager::PlayUIAudio(std::string_view name) {
    if (_disableAudio) return;
    OnUIAudioClipStarted.Raise();
    const Clip& clip = ClipNamed(_ui, name);
    if (uiAudioSource) uiAudioSource->PlayOneShot(clip);
}

void AudioManager::PlayContinuousSound() {
    if (_disableAudio || !continuousAudioSourceSample) return;
    if (!continuousAudioSourceSample->IsPlaying()) continuousAudioSourceSample->Play();
    // The timer is reset before the routine can start; a value left at 0.2 or more would end its
    // loop at once and mute the sound just requested.
    _continuousTimer = 0;
    continuousAudioSourceSample->SetMute(false);
    if (!_continuousRoutinePlaying) MuteContinuousWhenIdle();
}

engine::Task<> AudioManager::MuteContinuousWhenIdle() {
    _continuousRoutinePlaying = true;
    // Also when the routine is stopped with its object, a later request starts a new one.
    const struct Running {
        bool& flag;
        ~Running() { flag = false; }
    } running{_continuousRoutinePlaying};
    // Each request resets the timer, which extends a running loop. With frames of 0.06 s and no
    // new request, the fourth frame reaches 0.24 and the sound is muted.
    while (_continuousTimer < ContinuousSilenceSeconds) {
        co_await engine::EndOfFrame();
        _continuousTimer += engine::Time::Delta();
    }
    if (continuousAudioSourceSample) continuousAudioSourceSample->SetMute(true);
}

void AudioManager::StopContinuousSound() {
    if (continuousAudioSourceSample) continuousAudioSourceSample->SetMute(true);
}

void AudioManager::AssignLoopingClipToSource(engine::AudioSource& source, std::string_view clipKey) {
    // An unknown key throws before the source is changed. The source is left muted and not
    // started.
    source.clip = ClipNamed(_sfx, clipKey);
    source.SetMute(true);
    source.SetLoop(true);
}

void AudioManager::OnAdStart() {
    // The player's setting is saved before it is overwritten, since OnAdEnd restores it from here.
    _lastStatus = _disableAudio;
    _disableAudio = true;
    StopAndPlayAllAudioSources(true);
}

void AudioManager::OnAdEnd() {
    _disableAudio = _lastStatus;
    StopAndPlayAllAudioSources(_lastStatus);
}

void AudioManager::FireOnAfterLevelLoad(const AfterLevelLoadEventArgs&) {
    _pitchKey.clear();
    _pitchValue = 1;
}

namespace {

const engine::Requires<AudioManager> audioManagerNeeds([](const AudioManager& audio, engine::RequiredFields& field) {
    field("sfxAudioSource", audio.sfxAudioSource);
    field("uiAudioSource", audio.uiAudioSource);
    field("soundTrackAudioSource", audio.soundTrackAudioSource);
    field("makeSoundTrack", audio.makeSoundTrack);
    field("sFXClipList", !audio.sFXClipList.empty());
    field("uiClipList", !audio.uiClipList.empty());
});

}  // namespace

}  // namespace framework
