#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "framework/levels/level_template_base.h"
#include "framework/registry/initializable.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace framework {

/// The game's sounds: effects, soundtracks and interface sounds by clip name, on four sources, with the player's
/// sound and music switches, a rising pitch for repeated effects and a continuous sound that falls silent when it is
/// no longer asked for.
class AudioManager : public engine::Component, public IInitializable {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;
    using ClipTable = std::map<std::string, Clip, std::less<>>;

    static constexpr float PitchStep = 0.05f;
    static constexpr float ContinuousSilenceSeconds = 0.2f;

    std::vector<Clip> sFXClipList;
    std::vector<Clip> soundTrackClipList;
    std::vector<Clip> uiClipList;
    engine::Ref<engine::AudioSource> sfxAudioSource;
    engine::Ref<engine::AudioSource> soundTrackAudioSource;
    engine::Ref<engine::AudioSource> uiAudioSource;
    engine::Ref<engine::AudioSource> continuousAudioSourceSample;
    /// Makes the soundtrack's clip when the music is first switched on, for a clip too large to hold for a player who
    /// keeps the music off. The clip then joins the soundtracks' table and plays on the soundtrack's source.
    std::function<Clip()> makeSoundTrack;

    /// Fills the tables from the lists.
    void Initialize() override;

    const ClipTable& SfxClipNameAudioDict() const { return _sfx; }
    const ClipTable& SoundTrackClipNameAudioDict() const { return _soundTracks; }
    const ClipTable& UIClipNameAudioDict() const { return _ui; }

    bool DisableAudio() const { return _disableAudio; }
    void SetDisableAudio(bool isDisabled);
    bool DisableMusic() const { return _disableMusic; }
    void SetDisableMusic(bool isDisabled);
    void StopAndPlayAllAudioSources(bool off);
    void StopAndPlayMusicSource(bool off);

    /// Each throws `std::invalid_argument` for a name that is not in its table, after the started event.
    void PlaySfxAudio(std::string_view name);
    /// The same clip again plays 0.05 higher each time; another clip, or a level load, starts again at 1.
    void PlaySfxAudioWithPitch(std::string_view name);
    void PlaySoundTrackAudio(std::string_view name);
    void StopSoundTrackAudio();
    void PlayUIAudio(std::string_view name);

    /// Keeps the continuous sound audible while it is asked for at least every 0.2 s.
    void PlayContinuousSound();
    void StopContinuousSound();
    void AssignLoopingClipToSource(engine::AudioSource& source, std::string_view clipKey);

    /// An advertisement on screen mutes the sound, and its end restores the switch.
    void OnAdStart();
    void OnAdEnd();
    void FireOnAfterLevelLoad(const AfterLevelLoadEventArgs& args);

    engine::Event<> OnSfxAudioClipStarted;
    engine::Event<> OnSoundTrackAudioClipStarted;
    engine::Event<> OnUIAudioClipStarted;

private:
    static const Clip& ClipNamed(const ClipTable& table, std::string_view name);
    engine::Task<> MuteContinuousWhenIdle();

    ClipTable _sfx;
    ClipTable _soundTracks;
    ClipTable _ui;
    std::string _pitchKey;
    float _pitchValue = 1;
    float _continuousTimer = 0;
    bool _continuousRoutinePlaying = false;
    bool _disableAudio = false;
    bool _disableMusic = false;
    bool _lastStatus = false;
    bool _isInitialized = false;
};

}  // namespace framework
