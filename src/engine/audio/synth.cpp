/*
 * Builds sound as a growing array of float samples, which ends as an `AudioClip`. Notes, noise and
 * other signals are added onto what is there, each converting its start time to an index and
 * growing the array first. The filters, echo, gain, fades and wrapping then rework the whole array
 * in place, so the order of calls shapes the result. Samples are not limited to the range from -1
 * to 1 along the way; `Normalize` scales them to a chosen peak.
 */
#include "engine/audio/synth.h"

#include "engine/core/math.h"
#include "engine/core/random.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float ConcertA = 440;

// `phase` is the share of a cycle, from 0 up to 1. The triangle goes from -1 at 0 to 1 at 0.5 and
// back. Noise ignores the phase and draws a new value for each sample.
float Oscillate(Waveform waveform, float phase, float pulseWidth, Random& noise) {
    switch (waveform) {
    case Waveform::Sine: return std::sin(2 * Pi * phase);
    case Waveform::Square: return phase < pulseWidth ? 1.0f : -1.0f;
    case Waveform::Triangle: return 1 - 4 * std::abs(phase - 0.5f);
    case Waveform::Saw: return 2 * phase - 1;
    case Waveform::Noise: return noise.Range(-1.0f, 1.0f);
    }
    return 0;
}

}  // namespace

// With the default envelope and a note held for 0.2 s, the level at 0.25 s is 0.7 * (1 - 0.05 /
// 0.1) = 0.35.
float Envelope::LevelAt(float time, float held) const {
    const auto holding = [this](float t) {
        // An attack or decay of 0 never enters its own branch, so neither is divided by when 0.
        if (t < attack) return t / attack;
        if (t < attack + decay) return 1 - (1 - sustain) * (t - attack) / decay;
        return sustain;
    };
    if (time < 0) return 0;
    if (time < held) return holding(time);
    if (release <= 0 || time >= held + release) return 0;
    // The release falls from the level reached, not from `sustain`: with an attack of 0.005 s, a
    // note held for 0.0025 s fades from 0.5.
    return holding(held) * (1 - (time - held) / release);
}

// Twelve semitones double the frequency: 12 gives 880 Hz, -12 gives 220 Hz.
float NoteFrequency(float semitonesFromA) {
    return ConcertA * std::pow(2.0f, semitonesFromA / 12);
}

// The rate is at least 1, as times and filters divide by it.
Signal::Signal(float seconds, int sampleRate) : _sampleRate(std::max(sampleRate, 1)) {
    GrowTo(SampleAt(seconds));
}

float Signal::Peak() const {
    float peak = 0;
    for (const float sample : _samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

Signal& Signal::Add(const Tone& tone, float start) {
    const std::size_t first = SampleAt(start);
    const std::size_t count = SampleAt(tone.Length());
    GrowTo(first + count);
    const float endFrequency = tone.endFrequency > 0 ? tone.endFrequency : tone.frequency;
    // The glide is a rate in the logarithm of frequency, so equal times cover equal intervals.
    // From 440 to 880 Hz in 0.5 s it is about 1.386 per second, which gives about 622 Hz halfway.
    // A tone without duration or frequency does not glide.
    const float glide =
        tone.duration > 0 && tone.frequency > 0 ? std::log(endFrequency / tone.frequency) / tone.duration : 0;
    const auto rate = static_cast<float>(_sampleRate);
    // Seeded from the frequency, so that the same noise tone comes out alike each time.
    Random noise(static_cast<std::uint64_t>(tone.frequency * 1000) + 1);
    float phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const float time = static_cast<float>(i) / rate;
        const float level = tone.envelope.LevelAt(time, tone.duration);
        _samples[first + i] += tone.volume * level * Oscillate(tone.waveform, phase, tone.pulseWidth, noise);
        // Phase is summed step by step, because multiplying time by a changing frequency would
        // bend the pitch wrongly. The glide stops at `duration`, so the release holds the end
        // frequency.
        phase += tone.frequency * std::exp(glide * std::min(time, tone.duration)) / rate;
        // Back into the range from 0 to 1 that `Oscillate` expects.
        phase -= std::floor(phase);
    }
    return *this;
}

Signal& Signal::AddNoise(float start, float duration, float volume, Envelope envelope, std::uint64_t seed) {
    const std::size_t first = SampleAt(start);
    const std::size_t count = SampleAt(duration + envelope.release);
    GrowTo(first + count);
    Random noise(seed);
    for (std::size_t i = 0; i < count; ++i) {
        const float time = static_cast<float>(i) / static_cast<float>(_sampleRate);
        _samples[first + i] += volume * envelope.LevelAt(time, duration) * noise.Range(-1.0f, 1.0f);
    }
    return *this;
}

Signal& Signal::Mix(const Signal& other, float start, float gain) {
    const std::size_t first = SampleAt(start);
    GrowTo(first + other._samples.size());
    for (std::size_t i = 0; i < other._samples.size(); ++i) _samples[first + i] += gain * other._samples[i];
    return *this;
}

Signal& Signal::LowPass(float cutoff) {
    // The share of the gap to the input that the output closes per sample: about 0.13 for 1000 Hz
    // at a rate of 44100. A higher cutoff follows faster.
    const float share = 1 - std::exp(-2 * Pi * cutoff / static_cast<float>(_sampleRate));
    float last = 0;
    for (float& sample : _samples) sample = last += share * (sample - last);
    return *this;
}

Signal& Signal::HighPass(float cutoff) {
    const float share = 1 - std::exp(-2 * Pi * cutoff / static_cast<float>(_sampleRate));
    float low = 0;
    for (float& sample : _samples) {
        // `low` is the running low-pass of the input; what remains after taking it away is the
        // high part.
        low += share * (sample - low);
        sample -= low;
    }
    return *this;
}

Signal& Signal::Echo(float delay, float feedback, int repeats) {
    // Repeats are mixed from a copy, since the signal changes and grows with each one. A feedback
    // of 0.5 gives gains of 0.5, 0.25 and 0.125.
    const Signal dry = *this;
    float gain = 1;
    for (int repeat = 1; repeat <= repeats; ++repeat) Mix(dry, delay * static_cast<float>(repeat), gain *= feedback);
    return *this;
}

Signal& Signal::Gain(float gain) {
    for (float& sample : _samples) sample *= gain;
    return *this;
}

Signal& Signal::Normalize(float peak) {
    const float loudest = Peak();
    // Silence is left alone, as its peak of 0 cannot be divided by.
    return loudest > 0 ? Gain(peak / loudest) : *this;
}

Signal& Signal::FadeOut(float seconds) {
    // Counts back from the end: over four samples the last is scaled by 0, those before it by
    // 0.25, 0.5 and 0.75. A fade longer than the signal covers all of it.
    const std::size_t count = std::min(SampleAt(seconds), _samples.size());
    for (std::size_t i = 0; i < count; ++i)
        _samples[_samples.size() - 1 - i] *=
            static_cast<float>(i) / static_cast<float>(std::max<std::size_t>(count, 1));
    return *this;
}

Signal& Signal::Wrap(float seconds) {
    const std::size_t length = SampleAt(seconds);
    if (length == 0) {
        _samples.clear();
        return *this;
    }
    // A signal shorter than `seconds` is padded with silence.
    GrowTo(length);
    // With a length of 4, samples 4 and 5 are added to 0 and 1. A tail longer than the loop goes
    // round again.
    for (std::size_t i = length; i < _samples.size(); ++i) _samples[i % length] += _samples[i];
    _samples.resize(length);
    return *this;
}

std::shared_ptr<AudioClip> Signal::ToClip(std::string name) const {
    return AudioClip::FromSamples(std::move(name), _samples, _sampleRate);
}

// Rounds to the nearest sample; negative times count as 0.
std::size_t Signal::SampleAt(float seconds) const {
    return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0f) * static_cast<float>(_sampleRate)));
}

// Never shortens. New samples are zero, so callers can add onto them.
void Signal::GrowTo(std::size_t count) {
    if (count <= _samples.size()) return;
    // A vector left to itself doubles, and a minute of samples is megabytes: an eighth more leaves room for the
    // tails that later notes add at the end.
    if (count > _samples.capacity()) _samples.reserve(count + count / 8);
    _samples.resize(count, 0.0f);
}

}  // namespace engine
