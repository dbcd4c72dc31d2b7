/*
 * Checks what a source plays and for how long, by advancing game time and asking the source and
 * the Mixer what is still running. The same playback routine runs once without a device and once
 * on a silent driver, so timing must not depend on real output. The driver is chosen through the
 * environment before the first audio call of a test. The remaining test covers channel muting,
 * overlapping one-shots and clean-up when the object is destroyed.
 */
#include "engine/audio/audio_source.h"
#include "engine/audio/synth.h"
#include "support/engine_test.h"

#include <cstdlib>

namespace test {
namespace {

std::shared_ptr<AudioClip> Beep(float seconds) {
    // A release of 0 makes the clip exactly as long as the duration, since a release would add a
    // tail after it.
    return Signal().Add({.frequency = 880, .duration = seconds, .envelope = {.release = 0}}).ToClip("beep");
}

class AudioSourceTest : public EngineTest {
protected:
    /// What a player hears of a source is beyond a test; what it plays, and for how long, is not.
    void PlaysForTheClipsLengthAtItsPitch();
};

// Ends by expecting no voices in the whole Mixer, so a caller must not leave anything of its own
// playing.
void AudioSourceTest::PlaysForTheClipsLengthAtItsPitch() {
    auto& source = GameObject::Create("speaker").Add<AudioSource>();
    source.clip = Beep(0.5f);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    StepSeconds(0.25);
    EXPECT_NEAR(source.PlaybackTime(), 0.25f, 0.02f);
    source.SetPitch(2);
    // A quarter second of the clip is left, which takes 0.125 seconds at double pitch and so ends
    // within 0.15.
    StepSeconds(0.15);
    EXPECT_FALSE(source.IsPlaying()) << "the rest went by twice as fast";

    source.SetLoop(true);
    source.SetMute(true);
    source.Play();
    source.PlayOneShot(Beep(0.1f));
    // Long enough for the one-shot to end and the half-second clip to go round several times, so
    // what still plays must be the loop.
    StepSeconds(2);
    EXPECT_TRUE(source.IsPlaying()) << "a muted loop plays on";
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());

    source.PlayOneShot(Beep(1));
    source.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying()) << "a disabled source falls silent";
    source.Play();
    EXPECT_FALSE(source.IsPlaying()) << "and plays nothing";
    EXPECT_EQ(Mixer::PlayingCount(), 0);
}

TEST_F(AudioSourceTest, WithoutADevicePlaysInSilenceAndSaysNothing) {
    // OpenAL Soft picks its output from this variable when it starts up. A name matching no driver
    // leaves it without a device.
    setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Audio::HasDevice());
    PlaysForTheClipsLengthAtItsPitch();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_THAT(logLines, testing::IsEmpty());
}

TEST_F(AudioSourceTest, NullDriverPlaysTheSameAndSaysNothing) {
    // The null driver of OpenAL Soft opens like a real device but throws the sound away, so the
    // path with a device runs on machines without a sound card.
    setenv("ALSOFT_DRIVERS", "null", 1);
    testing::internal::CaptureStderr();
    const auto clip = Beep(0.5f);
    // Read before the first start, because starting hands the samples to the device and empties
    // the clip. The peak must still be known afterwards.
    const float peak = clip->Peak();
    Mixer::Stop(Mixer::Start(clip, {}));
    EXPECT_TRUE(clip->Samples().empty()) << "the device holds its own copy";
    EXPECT_EQ(clip->Peak(), peak);
    const VoiceId again = Mixer::Start(clip, {});
    StepSeconds(0.4);
    // Checked at 0.4 and again at 0.6 seconds, on either side of the clip's 0.5, although its
    // samples are already gone.
    EXPECT_TRUE(Mixer::IsPlaying(again)) << "it plays from the device's copy for the clip's length";
    StepSeconds(0.2);
    EXPECT_FALSE(Mixer::IsPlaying(again));
    PlaysForTheClipsLengthAtItsPitch();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_THAT(logLines, testing::IsEmpty());
}

TEST_F(AudioSourceTest, ChannelMuteAndOneShotsLeaveTheSourcesSettingsAlone) {
    auto& music = GameObject::Create("music").Add<AudioSource>();
    music.channel = AudioChannel::Music;
    music.clip = Beep(1);
    music.SetLoop(true);
    music.Play();
    // Muting the channel leaves the source's own mute flag unset, and the loop keeps running past
    // its one-second length.
    Audio::SetMuted(AudioChannel::Music, true);
    StepSeconds(1.5);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_FALSE(music.IsMuted());
    Audio::SetMuted(AudioChannel::Music, false);
    music.PlayOneShot(Beep(0.2f));
    music.PlayOneShot(Beep(0.2f));
    EXPECT_EQ(Mixer::PlayingCount(), 3) << "one-shots overlap the loop and each other";
    StepSeconds(0.5);
    EXPECT_EQ(Mixer::PlayingCount(), 1);
    // The loop would never end by itself, so a count of zero shows that destroying the object
    // released its voice.
    music.Object().Destroy();
    Step();
    EXPECT_EQ(Mixer::PlayingCount(), 0);
}

}  // namespace
}  // namespace test
