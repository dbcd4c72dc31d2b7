#pragma once

#include "engine/core/files.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A sound in memory: 16-bit samples, one or two channels interleaved. Share it through `std::shared_ptr`.
class AudioClip {
public:
    static constexpr int DefaultSampleRate = 44100;

    /// Samples from -1 to 1; louder ones are clipped.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::span<const float> samples,
                                                  int sampleRate = DefaultSampleRate, int channels = 1);
    /// A RIFF wave file of 8, 16, 24 or 32-bit integer or 32-bit float samples. Throws, naming the file, for
    /// anything else.
    static std::shared_ptr<AudioClip> FromWav(std::string name, const Path& file);
    /// The same, from the file's bytes.
    static std::shared_ptr<AudioClip> FromWavBytes(std::string name, std::string_view bytes);

    AudioClip(std::string name, std::vector<std::int16_t> samples, int sampleRate, int channels);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    ~AudioClip();

    const std::string& Name() const { return _name; }
    int SampleRate() const { return _sampleRate; }
    int Channels() const { return _channels; }
    /// Frames: one sample of each channel.
    std::size_t Frames() const { return _frames; }
    /// Seconds at pitch 1.
    float Length() const { return static_cast<float>(Frames()) / static_cast<float>(_sampleRate); }
    /// Empty once a device holds its own copy of them, from the clip's first play on one.
    std::span<const std::int16_t> Samples() const { return _samples; }
    /// The loudest sample, from 0 to 1.
    float Peak() const { return _peak; }

private:
    friend class Mixer;

    std::string _name;
    mutable std::vector<std::int16_t> _samples;
    std::size_t _frames = 0;
    float _peak = 0;
    int _sampleRate;
    int _channels;
    mutable unsigned _buffer = 0;  ///< The device's copy, made when it is first played on one.
};

}  // namespace engine
