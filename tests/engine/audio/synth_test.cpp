/*
 * Builds signals from tones, effects and mixes, then compares their length and peak with values
 * worked out by hand. The table test also turns each signal into a clip, so that the conversion
 * must preserve both. Envelopes, note pitches and filters are tested separately on simple inputs.
 */
#include "engine/audio/synth.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Used to turn seconds into sample counts. 1 / Rate is the length of one sample, the rounding
// error allowed on lengths.
constexpr float Rate = AudioClip::DefaultSampleRate;

struct SynthCase {
    const char* name;
    Signal signal;
    float seconds;
    float peak;
};

TEST(SynthTest, ClipsHaveTheLengthAndPeakOfWhatWentIntoThem) {
    // The release follows the duration, so this tone lasts 0.3 + 0.1 = 0.4 seconds.
    const Tone held{.frequency = 441, .duration = 0.3f, .volume = 0.5f, .envelope = {.sustain = 1, .release = 0.1f}};
    // Lengths come from the latest sound: the second echo starts at 2 * 0.5 and ends at 1.0 + 0.4
    // = 1.4. Its delay is longer than the tone, so echoes do not overlap and the peak stays 0.5.
    // The mix starts at 1 second with half the gain, giving 1.4 seconds and 0.5 * 0.5 = 0.25.
    const SynthCase cases[] = {
        {"a held sine", Signal().Add(held), 0.4f, 0.5f},
        {"a late square", Signal().Add({.waveform = Waveform::Square, .volume = 0.25f}, 0.5f), 0.8f, 0.25f},
        {"two notes together", Signal().Add(held).Add(held), 0.4f, 1.0f},
        {"normalised", Signal().Add(held).Normalize(0.8f), 0.4f, 0.8f},
        {"padded", Signal(2).Add(held), 2, 0.5f},
        {"looped", Signal().Add(held, 0.5f).Add(held, 1.8f).Wrap(2), 2, 0.5f},
        {"echoed", Signal().Add(held).Echo(0.5f, 0.5f, 2), 1.4f, 0.5f},
        {"a mix", Signal().Mix(Signal().Add(held), 1, 0.5f), 1.4f, 0.25f},
    };
    for (const SynthCase& synth : cases) {
        EXPECT_NEAR(synth.signal.Seconds(), synth.seconds, 1 / Rate) << synth.name;
        EXPECT_NEAR(synth.signal.Peak(), synth.peak, 0.01f) << synth.name;
        const auto clip = synth.signal.ToClip(synth.name);
        EXPECT_NEAR(clip->Length(), synth.seconds, 1 / Rate) << synth.name;
        EXPECT_NEAR(clip->Peak(), std::min(synth.peak, 1.0f), 0.01f) << synth.name;
    }
    // Index 5 is the looped case, so keep it in step with the table. Its second tone runs from 1.8
    // to 2.2, and the last 0.2 seconds wrap to the start. The first 0.1 of that is still at full
    // level, before the release.
    const auto looped = cases[5].signal.Samples().first(static_cast<std::size_t>(0.1f * Rate));
    EXPECT_GT(std::ranges::max(looped), 0.4f) << "the tail that ran past the end sounds at the start";
}

TEST(SynthTest, EnvelopeRisesHoldsAndFallsToSilence) {
    // The second argument of LevelAt is when the note is let go. At 1.1 seconds half of the
    // release has passed, so the sustain of 0.5 has dropped to 0.25. Let go at 0.05 the attack has
    // only reached 0.5, and the fall starts from there.
    const Envelope envelope{.attack = 0.1f, .decay = 0.1f, .sustain = 0.5f, .release = 0.2f};
    EXPECT_FLOAT_EQ(envelope.LevelAt(0.05f, 1), 0.5f);
    EXPECT_FLOAT_EQ(envelope.LevelAt(0.1f, 1), 1);
    EXPECT_FLOAT_EQ(envelope.LevelAt(0.5f, 1), 0.5f);
    EXPECT_FLOAT_EQ(envelope.LevelAt(1.1f, 1), 0.25f);
    EXPECT_FLOAT_EQ(envelope.LevelAt(1.2f, 1), 0);
    EXPECT_FLOAT_EQ(envelope.LevelAt(0.15f, 0.05f), 0.25f) << "released during the attack";
    // Notes are counted in semitones from 440 Hz: 12 is an octave up, and 3 gives 440 * 2^(3/12) =
    // 523.25.
    EXPECT_FLOAT_EQ(NoteFrequency(12), 880);
    EXPECT_NEAR(NoteFrequency(3), 523.25f, 0.01f);
}

TEST(SynthTest, FiltersKeepTheirBandAndCutTheOther) {
    // Filters change the signal in place, so each call builds a new one. The tones lie at a tenth
    // and at sixteen times the 500 Hz cutoff, and the looser bound of 0.15 belongs to the nearer
    // one.
    const auto peakAfter = [](float frequency, bool isLowPass) {
        Signal signal =
            Signal().Add({.frequency = frequency, .duration = 0.5f, .volume = 1, .envelope = {.sustain = 1}});
        isLowPass ? signal.LowPass(500) : signal.HighPass(500);
        return signal.Peak();
    };
    EXPECT_GT(peakAfter(50, true), 0.9f);
    EXPECT_LT(peakAfter(8000, true), 0.1f);
    EXPECT_GT(peakAfter(8000, false), 0.9f);
    EXPECT_LT(peakAfter(50, false), 0.15f);
}

}  // namespace
}  // namespace engine
