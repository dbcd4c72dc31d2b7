/*
 * Assembles wave files byte by byte in memory and checks what AudioClip reads from them. Wave lays
 * out the header, an unrelated chunk, the format and the samples, using Put for the numbers. The
 * damaged files are mostly made by the same builder, by cutting, patching or giving it formats the
 * reader must refuse. Refusals are tested through a real file, because the error has to name it.
 */
#include "engine/audio/audio_clip.h"
#include "support/engine_test.h"

#include <fstream>

namespace test {
namespace {

using AudioClipTest = EngineTest;

// Writes the lowest byte first, as wave files require: 8000 (0x1F40) in 4 bytes becomes 40 1F 00
// 00.
void Put(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

/// A wave file of `frames` frames whose first sample is at half scale and the rest silent.
std::string Wave(int code, int bits, int channels, int frames) {
    std::string samples;
    const int size = bits / 8;
    for (int i = 0; i < frames * channels; ++i) {
        // Eight-bit samples are unsigned with silence at 128, while the wider formats are centred
        // on zero.
        std::uint32_t value = bits == 8 ? 128 : 0;
        if (i == 0 && code == 3) {
            const float half = 0.5f;
            // Format code 3 means floating point, so the bits of 0.5 are copied unchanged. This
            // fills 4 bytes and so fits 32-bit samples.
            std::memcpy(&value, &half, 4);
        } else if (i == 0) {
            // Half scale is 64 above the middle for 8 bits, 128 + 64 = 192, and 1 << 14 = 16384
            // out of 32768 for 16 bits.
            value = bits == 8 ? 192 : 1u << (bits - 2);
        }
        Put(samples, value, size);
    }
    std::string format;
    Put(format, static_cast<std::uint32_t>(code), 2);
    Put(format, static_cast<std::uint32_t>(channels), 2);
    Put(format, 8000, 4);
    Put(format, static_cast<std::uint32_t>(8000 * size * channels), 4);
    Put(format, static_cast<std::uint32_t>(size * channels), 2);
    Put(format, static_cast<std::uint32_t>(bits), 2);

    std::string body = "WAVE";
    // A chunk the reader has no use for, placed before the format, so that it must skip by size to
    // find the rest.
    body += "LIST";
    Put(body, 3, 4);
    body += "abc";
    // Chunks are padded to an even length, and the pad byte is not counted in the size of 3. A
    // reader that forgot it would look for the next chunk one byte early.
    body.push_back(0);
    body += "fmt ";
    Put(body, static_cast<std::uint32_t>(format.size()), 4);
    body += format;
    body += "data";
    Put(body, static_cast<std::uint32_t>(samples.size()), 4);
    body += samples;
    std::string file = "RIFF";
    Put(file, static_cast<std::uint32_t>(body.size()), 4);
    return file + body;
}

struct WaveCase {
    int code;
    int bits;
    int channels;
};

TEST_F(AudioClipTest, ReadsWavesOfEveryCommonSampleFormat) {
    const WaveCase cases[] = {{1, 8, 1}, {1, 16, 2}, {1, 24, 1}, {1, 32, 2}, {3, 32, 1}};
    for (const auto& [code, bits, channels] : cases) {
        const auto clip = AudioClip::FromWavBytes("wave", Wave(code, bits, channels, 4000));
        EXPECT_EQ(clip->SampleRate(), 8000) << bits;
        EXPECT_EQ(clip->Channels(), channels) << bits;
        EXPECT_FLOAT_EQ(clip->Length(), 0.5f) << bits;
        EXPECT_NEAR(clip->Peak(), 0.5f, 0.01f) << bits;
    }
}

TEST_F(AudioClipTest, DamagedWaveIsRefusedNamingTheFile) {
    const std::string good = Wave(1, 16, 1, 100);
    std::string hugeData = good;
    // The samples take 100 * 2 = 200 bytes at the end, so the four bytes before them are the data
    // size. It now claims far more than the file holds.
    hugeData.replace(hugeData.size() - 200 - 4, 4, std::string("\xff\xff\xff\x7f", 4));
    // In order: a file cut inside the size of its format chunk, another kind of RIFF file, 12-bit
    // samples, six channels, and an unsupported format code.
    const std::string damaged[] = {good.substr(0, 30), "RIFF....AVI LIST", Wave(1, 12, 1, 10), Wave(1, 16, 6, 10),
                                   Wave(2, 16, 1, 10)};
    for (const std::string& bytes : damaged) {
        const Path file = dataFolder.path / "broken.wav";
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the clip is read.
        std::ofstream(file, std::ios::binary) << bytes;
        try {
            AudioClip::FromWav("broken", file);
            ADD_FAILURE() << "accepted a damaged file";
        } catch (const FileError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("broken.wav"));
        }
    }
    // A data size that is too large is cut down to the bytes present, 100 frames, instead of being
    // refused.
    EXPECT_FLOAT_EQ(AudioClip::FromWavBytes("long", hugeData)->Length(), 100.0f / 8000) << "a size past the end";
    EXPECT_THROW(AudioClip::FromWav("missing", dataFolder.path / "missing.wav"), FileError);
}

}  // namespace
}  // namespace test
