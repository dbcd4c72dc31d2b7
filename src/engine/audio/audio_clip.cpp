/*
 * Turns float samples or RIFF wave data into 16-bit clips in memory. The wave path walks the
 * chunks, reads the format, converts the first data chunk sample by sample and hands the result to
 * the constructor, which trims it to whole frames and measures its peak. Parse errors are thrown
 * as `WaveError` inside and leave the public functions as errors that name the sound.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/mixer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <stdexcept>

namespace engine {
namespace {

// Scaling by 32767 maps -1 and 1 to -32767 and 32767, both of which fit 16 bits.
constexpr float Full = 32767;

struct WaveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Reads little-endian fields and never past the end.
class Reader {
public:
    explicit Reader(std::string_view bytes) : _bytes(bytes) {}

    bool AtEnd() const { return _at >= _bytes.size(); }
    std::size_t Left() const { return _bytes.size() - _at; }

    std::string_view Take(std::size_t count) {
        // Comparing with what is left avoids a sum that could overflow.
        if (count > Left()) throw WaveError("it ends early");
        const auto taken = _bytes.substr(_at, count);
        _at += count;
        return taken;
    }
    // Takes at most 4 bytes, lowest first, whatever the host's byte order: 0x44 0xAC gives 0xAC44,
    // or 44100. The unsigned cast stops bytes above 127 from spreading their sign.
    std::uint32_t Number(std::size_t size) {
        const auto bytes = Take(size);
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < size; ++i)
            value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
        return value;
    }

private:
    std::string_view _bytes;
    std::size_t _at = 0;
};

struct Format {
    std::uint32_t code = 0;
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
};

constexpr std::uint32_t IntegerCode = 1;
constexpr std::uint32_t FloatCode = 3;
constexpr std::uint32_t ExtensibleCode = 0xFFFE;

Format ReadFormat(std::string_view chunk) {
    Reader reader(chunk);
    Format format;
    format.code = reader.Number(2);
    format.channels = static_cast<int>(reader.Number(2));
    format.sampleRate = static_cast<int>(reader.Number(4));
    // Skips the byte rate and the block size, which follow from the other fields.
    reader.Take(6);
    format.bits = static_cast<int>(reader.Number(2));
    if (format.code == ExtensibleCode) {
        // Skips the extension's size, valid bits and channel mask; the sub-format that follows
        // begins with the real code.
        reader.Take(8);
        format.code = reader.Number(2);
    }
    const bool isInteger =
        format.code == IntegerCode && (format.bits == 8 || format.bits == 16 || format.bits == 24 || format.bits == 32);
    const bool isFloat = format.code == FloatCode && format.bits == 32;
    if (!isInteger && !isFloat) throw WaveError("its sample format is not supported");
    if (format.channels < 1 || format.channels > 2) throw WaveError("it has neither one channel nor two");
    // A rate too large for `int` turns negative in the cast and is refused here too.
    if (format.sampleRate < 1 || format.sampleRate > 384000) throw WaveError("its sample rate is out of range");
    return format;
}

std::int16_t Sample(Reader& reader, const Format& format) {
    const auto size = static_cast<std::size_t>(format.bits / 8);
    const std::uint32_t raw = reader.Number(size);
    if (format.code == FloatCode) {
        float value = 0;
        std::memcpy(&value, &raw, sizeof value);
        // NaN is replaced first because `clamp` lets it through and `lround` has no defined result
        // for it.
        return static_cast<std::int16_t>(std::lround(std::clamp(std::isnan(value) ? 0.0f : value, -1.0f, 1.0f) * Full));
    }
    // Eight-bit samples are unsigned with silence at 128: 0 becomes -32768 and 255 becomes 32512.
    if (format.bits == 8) return static_cast<std::int16_t>((static_cast<int>(raw) - 128) << 8);
    // Moving the sample to the top of 32 bits puts its sign bit in place, and the shift back keeps
    // the upper 16 bits. The 24-bit 0x800000 becomes -32768.
    const int shift = 32 - format.bits;
    const auto wide = static_cast<std::int32_t>(raw << shift);
    return static_cast<std::int16_t>(wide >> 16);
}

std::vector<std::int16_t> ReadSamples(std::string_view chunk, const Format& format) {
    const auto frameSize = static_cast<std::size_t>(format.bits / 8) * static_cast<std::size_t>(format.channels);
    // A partial last frame is dropped: of 10 bytes of 16-bit stereo, 8 are read.
    Reader reader(chunk.substr(0, chunk.size() - chunk.size() % frameSize));
    std::vector<std::int16_t> samples;
    samples.reserve(chunk.size() / static_cast<std::size_t>(format.bits / 8));
    while (!reader.AtEnd()) samples.push_back(Sample(reader, format));
    return samples;
}

std::shared_ptr<AudioClip> ParseWave(std::string name, std::string_view bytes) {
    Reader reader(bytes);
    if (reader.Take(4) != "RIFF") throw WaveError("it is not a RIFF file");
    reader.Take(4);
    if (reader.Take(4) != "WAVE") throw WaveError("it is not a wave file");
    std::optional<Format> format;
    while (reader.Left() >= 8) {
        const auto id = reader.Take(4);
        const std::uint32_t size = reader.Number(4);
        // A size beyond the end is cut to what is left, so a truncated file still yields the
        // samples it has.
        const auto chunk = reader.Take(std::min<std::size_t>(size, reader.Left()));
        // Chunks of odd size are followed by a padding byte that their size leaves out.
        if (size % 2 == 1 && !reader.AtEnd()) reader.Take(1);
        if (id == "fmt ") format = ReadFormat(chunk);
        if (id != "data") continue;
        if (!format) throw WaveError("its samples come before their format");
        return std::make_shared<AudioClip>(std::move(name), ReadSamples(chunk, *format), format->sampleRate,
                                           format->channels);
    }
    throw WaveError("it has no samples");
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::span<const float> samples, int sampleRate,
                                                  int channels) {
    std::vector<std::int16_t> converted(samples.size());
    std::ranges::transform(samples, converted.begin(), [](float sample) {
        return static_cast<std::int16_t>(
            std::lround(std::clamp(std::isnan(sample) ? 0.0f : sample, -1.0f, 1.0f) * Full));
    });
    return std::make_shared<AudioClip>(std::move(name), std::move(converted), sampleRate, channels);
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, const Path& file) {
    const auto bytes = ReadFile(file);
    if (!bytes) throw FileError(fmt::format("The sound {} is missing", file.string()));
    try {
        return ParseWave(std::move(name), *bytes);
    } catch (const WaveError& error) {
        throw FileError(fmt::format("The sound {} cannot be read: {}", file.string(), error.what()));
    }
}

std::shared_ptr<AudioClip> AudioClip::FromWavBytes(std::string name, std::string_view bytes) {
    // Copied because `name` has been moved from by the time an error is reported.
    const std::string shown = name;
    try {
        return ParseWave(std::move(name), bytes);
    } catch (const WaveError& error) {
        throw std::runtime_error(fmt::format("The sound {} cannot be read: {}", shown, error.what()));
    }
}

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int sampleRate, int channels)
    : _name(std::move(name)), _samples(std::move(samples)), _sampleRate(std::max(sampleRate, 1)),
      _channels(std::clamp(channels, 1, 2)) {
    _samples.resize(_samples.size() - _samples.size() % static_cast<std::size_t>(_channels));
    // Kept apart from `_samples`, which may be emptied once a device has its copy.
    _frames = _samples.size() / static_cast<std::size_t>(_channels);
    int loudest = 0;
    for (const std::int16_t sample : _samples) loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
    // The sample -32768 would give slightly more than 1, hence the limit.
    _peak = std::min(1.0f, static_cast<float>(loudest) / Full);
}

AudioClip::~AudioClip() {
    Mixer::ForgetClip(*this);
}

}  // namespace engine
