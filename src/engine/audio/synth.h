#pragma once

#include "engine/audio/audio_clip.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

/// The loudness of a note over its life. Times in seconds; `sustain` is a level from 0 to 1.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.1f;

    /// `time` seconds into a note that is held for `held` seconds and then released.
    float LevelAt(float time, float held) const;
};

struct Tone {
    Waveform waveform = Waveform::Sine;
    float frequency = 440;    ///< Hertz at the start.
    float endFrequency = 0;   ///< Hertz at the release, reached by an even glide in pitch; 0 keeps `frequency`.
    float duration = 0.2f;    ///< Seconds held, before the release.
    float volume = 0.5f;      ///< The peak, from 0 to 1.
    float pulseWidth = 0.5f;  ///< The share of a square wave's cycle that is high.
    Envelope envelope;

    /// Seconds in all, release included.
    float Length() const { return duration + envelope.release; }
};

/// Hertz of the note that many semitones above (or below) the A of 440 Hz.
float NoteFrequency(float semitonesFromA);

/// One channel of sound being made in memory. It grows to hold whatever is added to it.
class Signal {
public:
    explicit Signal(float seconds = 0, int sampleRate = AudioClip::DefaultSampleRate);

    int SampleRate() const { return _sampleRate; }
    float Seconds() const { return static_cast<float>(_samples.size()) / static_cast<float>(_sampleRate); }
    std::span<const float> Samples() const { return _samples; }
    /// The largest absolute sample.
    float Peak() const;

    /// Adds a note that starts `start` seconds in.
    Signal& Add(const Tone& tone, float start = 0);
    /// Adds white noise, the same for the same seed.
    Signal& AddNoise(float start, float duration, float volume, Envelope envelope = {}, std::uint64_t seed = 1);
    Signal& Mix(const Signal& other, float start = 0, float gain = 1);

    /// One-pole filters, with their corner in hertz.
    Signal& LowPass(float cutoff);
    Signal& HighPass(float cutoff);
    /// Repeats of the sound, each `delay` seconds after the last and `feedback` times as loud.
    Signal& Echo(float delay, float feedback, int repeats = 3);
    Signal& Gain(float gain);
    /// Scales it so that its peak is `peak`. Silence stays silent.
    Signal& Normalize(float peak = 0.9f);
    Signal& FadeOut(float seconds);
    /// Folds what lies past `seconds` back onto the start, and cuts it there, so that it loops without a seam.
    Signal& Wrap(float seconds);

    std::shared_ptr<AudioClip> ToClip(std::string name) const;

private:
    std::size_t SampleAt(float seconds) const;
    void GrowTo(std::size_t count);

    std::vector<float> _samples;
    int _sampleRate;
};

}  // namespace engine
