/*
 * Keeps a list of playing voices and mirrors each onto an OpenAL source when one can be had. Calls
 * to `Mixer` and `Audio` go to a single `Output`, which opens the device, hands out sources and
 * uploads a clip's samples the first time that it plays. Once a frame `Advance` moves the voices
 * on by its own count and releases those at their end. OpenAL is never asked whether a sound has
 * finished, so timing is the same for silent voices.
 */
#include "engine/audio/mixer.h"

#include "engine/core/immortal.h"
#include "engine/core/slot_list.h"
#include "engine/core/time.h"
#include "engine/scene/frame_loop.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/efx.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace engine {
namespace {

/// OpenAL takes no pitch of 0, and a voice at it would never end.
constexpr float LowestPitch = 0.01f;

/// No sound goes through an effect, so voices need no effect sends: the library's two sends a voice, for each of its
/// voices' channels, are most of a megabyte held for nothing.
constexpr std::array<ALCint, 3> ContextAttributes{ALC_MAX_AUXILIARY_SENDS, 0, 0};

// One playing sound. Being in the list is what makes it count as playing; it holds its clip, which
// therefore lives at least as long as the voice.
struct Voice {
    ALuint source = 0;  ///< 0 when it plays in silence.
    std::shared_ptr<const AudioClip> clip;
    VoiceSettings settings;
    double position = 0;  ///< Seconds into the clip.
    // The frame in which it started, which `Advance` does not count towards its position.
    std::int64_t startFrame = 0;
};

// Owns the device, the context, the voices and the sources that wait for reuse. The two mute flags
// are indexed by the channel's numeric value, so another channel needs a larger array.
class Output {
public:
    Output() {
        Open();
        FrameLoop::On(Phase::Draw).Subscribe(Lifetime::Process(), [this] { Advance(); });
    }

    bool HasDevice() const { return _context != nullptr; }

    Voice* Find(VoiceId id) { return _voices.Find({id.slot, id.generation}); }

    // `buffer` is the clip's own device buffer, 0 until uploaded; `SourceFor` fills it in. The
    // clip must not be null.
    VoiceId Start(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings, unsigned& buffer) {
        const SlotId id = _voices.Add();
        Voice& voice = *_voices.Find(id);
        voice.clip = std::move(clip);
        voice.settings = settings;
        voice.startFrame = Time::Frame();
        voice.source = SourceFor(*voice.clip, buffer);
        if (voice.source) {
            // Settings go on before playing, as a reused source still has the gain, pitch and
            // looping of its last voice.
            Apply(voice);
            alSourcePlay(voice.source);
        }
        return {id.slot, id.generation};
    }

    void Change(Voice& voice, const VoiceSettings& settings) {
        voice.settings = settings;
        Apply(voice);
    }

    // Serves both an explicit stop and a voice that has played out. An id whose voice is gone is
    // ignored.
    void Release(VoiceId id) {
        const Voice* voice = Find(id);
        if (!voice) return;
        if (voice->source) {
            alSourceStop(voice->source);
            // OpenAL refuses to delete a buffer that is still attached to a source, so a spare
            // source must let go of it for `Forget` to work.
            alSourcei(voice->source, AL_BUFFER, 0);
            _spareSources.push_back(voice->source);
        }
        _voices.Remove({id.slot, id.generation});
    }

    void Forget(unsigned& buffer) {
        if (buffer && HasDevice()) alDeleteBuffers(1, &buffer);
        buffer = 0;
    }

    void SetMuted(AudioChannel channel, bool isMuted) {
        _isMuted[static_cast<std::size_t>(channel)] = isMuted;
        ApplyAll();
    }
    bool IsMuted(AudioChannel channel) const { return _isMuted[static_cast<std::size_t>(channel)]; }
    void SetVolume(float volume) {
        _volume = std::clamp(volume, 0.0f, 1.0f);
        ApplyAll();
    }
    float Volume() const { return _volume; }

    int PlayingCount() const { return static_cast<int>(_voices.Size()); }

    // Resets the device with default attributes. The function belongs to an OpenAL extension, so
    // it is looked up at run time, and without it nothing happens.
    void Reset() {
        if (!_device || !alcIsExtensionPresent(_device, "ALC_SOFT_HRTF")) return;
        using ResetDevice = ALCboolean(ALC_APIENTRY*)(ALCdevice*, const ALCint*);
        const auto reset = reinterpret_cast<ResetDevice>(alcGetProcAddress(_device, "alcResetDeviceSOFT"));
        if (reset) reset(_device, nullptr);
    }

    static float PitchOf(const Voice& voice) { return std::max(voice.settings.pitch, LowestPitch); }

private:
    void Open() {
        // OpenAL reports a missing device on the terminal; here that is no error.
        setenv("ALSOFT_LOGLEVEL", "0", 0);
        _device = alcOpenDevice(nullptr);
        if (!_device) return;
        _context = alcCreateContext(_device, ContextAttributes.data());
        // Either a device with a current context remains or both pointers are null, which lets
        // `HasDevice` test the context alone.
        if (!_context || !alcMakeContextCurrent(_context)) {
            if (_context) alcDestroyContext(_context);
            _context = nullptr;
            alcCloseDevice(_device);
            _device = nullptr;
        }
    }

    // Returns 0 without a device, or when the upload or the making of a source fails; the voice
    // then runs its full time in silence. A failed upload leaves `clipBuffer` at 0, so the next
    // start tries again.
    ALuint SourceFor(const AudioClip& clip, unsigned& clipBuffer) {
        if (!HasDevice()) return 0;
        if (!clipBuffer) {
            ALuint buffer = 0;
            // Clears any earlier error, so that the check below tells only of this upload.
            alGetError();
            alGenBuffers(1, &buffer);
            const auto samples = clip.Samples();
            alBufferData(buffer, clip.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                         static_cast<ALsizei>(samples.size_bytes()), clip.SampleRate());
            if (alGetError() != AL_NO_ERROR) {
                alDeleteBuffers(1, &buffer);
                return 0;
            }
            clipBuffer = buffer;
        }
        ALuint source = 0;
        // Spare sources come first; a new one is generated only when none is left.
        if (!_spareSources.empty()) {
            source = _spareSources.back();
            _spareSources.pop_back();
        } else {
            alGetError();
            alGenSources(1, &source);
            if (alGetError() != AL_NO_ERROR) return 0;
            // Positions count from the listener, so at its default position the source stays with
            // the listener. Set once, since reuse does not change it.
            alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        }
        alSourcei(source, AL_BUFFER, static_cast<ALint>(clipBuffer));
        return source;
    }

    void Apply(const Voice& voice) {
        if (!voice.source) return;
        const bool isMuted = IsMuted(voice.settings.channel);
        // The voice's gain times the overall volume: 0.5 at volume 0.5 plays at 0.25. Negative
        // gains count as 0.
        alSourcef(voice.source, AL_GAIN, isMuted ? 0.0f : std::max(voice.settings.gain, 0.0f) * _volume);
        alSourcef(voice.source, AL_PITCH, PitchOf(voice));
        alSourcei(voice.source, AL_LOOPING, voice.settings.isLooping ? AL_TRUE : AL_FALSE);
    }

    void ApplyAll() {
        _voices.ForEach([this](SlotId, const Voice& voice) { Apply(voice); });
    }

    /// Moves every voice on by the real time of the frame, and ends those that have played out.
    void Advance() {
        _voices.ForEach([this](SlotId id, Voice& voice) {
            // The frame's delta covers time before the voice began, so counting it would end the
            // voice early.
            if (voice.startFrame == Time::Frame()) return;
            // Position runs in clip time: at pitch 2 a frame of 0.02 s moves it on by 0.04 s. The
            // lower bound on pitch is the same as the one sent to the source.
            voice.position += static_cast<double>(Time::RealDelta()) * PitchOf(voice);
            const double length = voice.clip->Length();
            // A loop keeps what it overshot: 2.5 s into a clip of 2 s becomes 0.5 s. A clip of no
            // length stays at 0, since `fmod` by 0 gives NaN. `Release` removes the entry behind
            // `voice`, so nothing may use it afterwards.
            if (voice.settings.isLooping)
                voice.position = length > 0 ? std::fmod(voice.position, length) : 0;
            else if (voice.position >= length)
                Release({id.slot, id.generation});
        });
    }

    ALCdevice* _device = nullptr;
    ALCcontext* _context = nullptr;
    SlotList<Voice> _voices;
    std::vector<ALuint> _spareSources;
    std::array<bool, 2> _isMuted{};
    float _volume = 1;
};

Output& TheOutput() {
    return Immortal<Output>();
}

}  // namespace

// A null clip starts nothing and returns a default id.
VoiceId Mixer::Start(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) {
    if (!clip) return {};
    // Both references are taken before the pointer is moved away. They stay valid after the move
    // because the new voice holds the clip.
    const AudioClip& played = *clip;
    unsigned& buffer = clip->_buffer;
    const VoiceId voice = TheOutput().Start(std::move(clip), settings, buffer);
    // The device plays from its own copy from now on.
    if (buffer) std::vector<std::int16_t>().swap(played._samples);
    return voice;
}

void Mixer::Change(VoiceId id, const VoiceSettings& settings) {
    // Setting changes on a voice that is over are dropped.
    if (Voice* voice = TheOutput().Find(id)) TheOutput().Change(*voice, settings);
}

void Mixer::Stop(VoiceId id) {
    TheOutput().Release(id);
}

bool Mixer::IsPlaying(VoiceId id) {
    return TheOutput().Find(id) != nullptr;
}

float Mixer::Position(VoiceId id) {
    // A voice that is over reports 0, the same as one that has just begun.
    const Voice* voice = TheOutput().Find(id);
    return voice ? static_cast<float>(voice->position) : 0;
}

int Mixer::PlayingCount() {
    return TheOutput().PlayingCount();
}

void Mixer::ForgetClip(const AudioClip& clip) {
    if (clip._buffer) TheOutput().Forget(clip._buffer);
}

bool Audio::HasDevice() {
    return TheOutput().HasDevice();
}

void Audio::SetMuted(AudioChannel channel, bool isMuted) {
    TheOutput().SetMuted(channel, isMuted);
}

bool Audio::IsMuted(AudioChannel channel) {
    return TheOutput().IsMuted(channel);
}

void Audio::SetVolume(float volume) {
    TheOutput().SetVolume(volume);
}

float Audio::Volume() {
    return TheOutput().Volume();
}

void Audio::Reset() {
    TheOutput().Reset();
}

}  // namespace engine
