/*
 * Checks the background music as a listener would meet it: one shared clip of about a minute whose
 * loudness stays within bounds and whose end joins its start. One test takes the clip straight
 * from MusicLoop; the other calls MakeMusicLoopPiece until it returns false and then takes the
 * clip. Loudness is measured as a share of full scale.
 */
#include "content/sounds/effect_sounds.h"
#include "content/sounds/music_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace test {
namespace {

// Root mean square as a share of full scale, so a steady 16384 gives about 0.5. The sum is a
// double because squares of 16-bit samples soon outgrow an int, and the max with 1 makes an empty
// span give 0 instead of dividing by zero.
double Rms(std::span<const std::int16_t> samples) {
    double sum = 0;
    for (const std::int16_t sample : samples) sum += static_cast<double>(sample) * sample;
    return std::sqrt(sum / static_cast<double>(std::max<std::size_t>(samples.size(), 1))) / 32767;
}

TEST(MusicLoopTest, AMinuteBelowTheEffectsThatLoopsWithoutASeam) {
    const auto music = content::MusicLoop();
    ASSERT_TRUE(music);
    EXPECT_EQ(music->Name(), content::MusicLoopName);
    EXPECT_EQ(music, content::MusicLoop()) << "made once and shared";
    EXPECT_NEAR(music->Length(), 60, 0.01f);
    EXPECT_LE(music->Peak(), 0.51f);
    const auto samples = music->Samples();

    // Playing on, every stretch of a few seconds has something in it, and none is loud.
    const std::size_t stretch = static_cast<std::size_t>(music->SampleRate()) * 5;
    // Only whole stretches are measured; a shorter remainder at the end is left out.
    for (std::size_t start = 0; start + stretch <= samples.size(); start += stretch) {
        const double rms = Rms(samples.subspan(start, stretch));
        EXPECT_GT(rms, 0.03) << "at " << start / music->SampleRate() << " s";
        EXPECT_LT(rms, 0.25) << "at " << start / music->SampleRate() << " s";
    }
    const auto crash = content::EffectSound("SFX_Crash");
    EXPECT_LT(music->Peak(), crash->Peak()) << "effects sit above the music";

    // The jump from the last sample back to the first is no bigger than the steps within the loop.
    int largestStep = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
    // If the largest step were 4000, the seam could jump by at most 1000.
    EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep / 4);
}

TEST(MusicLoopTest, MadeAPieceAtATimeItEndsAsTheSameSharedLoop) {
    int pieces = 0;
    while (content::MakeMusicLoopPiece()) ++pieces;
    EXPECT_GT(pieces, 60) << "each piece is a small share of the work";
    EXPECT_FALSE(content::MakeMusicLoopPiece());
    const auto music = content::MusicLoop();
    ASSERT_TRUE(music);
    EXPECT_NEAR(music->Length(), 60, 0.01f);
    EXPECT_GT(Rms(music->Samples()), 0.03) << "every part is in the mix";
}

}  // namespace
}  // namespace test
