/*
 * Checks the audio manager's rising pitch, its sound and music switches, the continuous sound that
 * must be requested again and again, and the soundtrack made on demand. The fixture gives the
 * manager four sources and a few short clips, initializes it, and then counts its events for
 * started effects. Tests call the manager and read the state back from the sources.
 */
#include "framework/audio/audio_manager.h"
#include "support/engine_test.h"

namespace test {
namespace {

using framework::AudioManager;

std::shared_ptr<const AudioClip> Beep(std::string name) {
    const std::vector<float> samples(441, 0.25f);
    return AudioClip::FromSamples(std::move(name), samples);
}

class AudioManagerTest : public EngineTest {
protected:
    AudioManagerTest() {
        GameObject& root = GameObject::Create("audio");
        audio = &root.Add<AudioManager>();
        audio->sfxAudioSource = root.AddChild("sfx").Add<AudioSource>();
        audio->soundTrackAudioSource = root.AddChild("music").Add<AudioSource>();
        audio->uiAudioSource = root.AddChild("ui").Add<AudioSource>();
        audio->continuousAudioSourceSample = root.AddChild("continuous").Add<AudioSource>();
        audio->sFXClipList = {Beep("pop"), Beep("coin")};
        audio->uiClipList = {Beep("click")};
        audio->soundTrackAudioSource->clip = Beep("loop");
        audio->continuousAudioSourceSample->clip = Beep("hum");
        // Runs after the sources and clip lists are filled in, so that set-up finds them complete.
        audio->Initialize();
        audio->OnSfxAudioClipStarted.Subscribe(this, [this] { ++started; });
    }

    AudioManager* audio = nullptr;
    int started = 0;
};

TEST_F(AudioManagerTest, RepeatedEffectRisesInPitchUntilAnotherClipOrALevelLoad) {
    for (int i = 0; i < 10; ++i) audio->PlaySfxAudioWithPitch("pop");
    // The first play is at pitch 1 and each repeat adds 0.05, so the tenth gives 1 + 9 x 0.05 =
    // 1.45.
    EXPECT_FLOAT_EQ(audio->sfxAudioSource->Pitch(), 1.45f);
    audio->PlaySfxAudio("coin");
    EXPECT_EQ(audio->sfxAudioSource->Pitch(), 1);
    audio->PlaySfxAudioWithPitch("pop");
    // A plain play in between sounds at pitch 1 but does not end the streak: this is the eleventh
    // pitched "pop", so it gets 1 + 10 x 0.05. Only a different clip played with pitch starts
    // over.
    EXPECT_FLOAT_EQ(audio->sfxAudioSource->Pitch(), 1.5f);
    audio->PlaySfxAudioWithPitch("coin");
    EXPECT_EQ(audio->sfxAudioSource->Pitch(), 1);
    audio->PlaySfxAudioWithPitch("coin");
    audio->FireOnAfterLevelLoad({});
    audio->PlaySfxAudioWithPitch("coin");
    EXPECT_EQ(audio->sfxAudioSource->Pitch(), 1);
    // Ten plays before the first check and five after it, plain and pitched alike, make 15.
    EXPECT_EQ(started, 15);
}

TEST_F(AudioManagerTest, SoundSwitchSilencesEffectsButNotMusicAndAnUnknownNameFails) {
    audio->SetDisableMusic(false);
    audio->SetDisableAudio(true);
    audio->PlaySfxAudio("pop");
    audio->PlayUIAudio("click");
    audio->PlayContinuousSound();
    EXPECT_EQ(started, 0);
    EXPECT_FALSE(audio->sfxAudioSource->IsPlaying());
    EXPECT_TRUE(audio->soundTrackAudioSource->IsPlaying());

    audio->SetDisableAudio(false);
    // The request made while sound was off must not be heard later, so the source loops but stays
    // muted until it is asked for again.
    EXPECT_TRUE(audio->continuousAudioSourceSample->IsMuted());
    EXPECT_TRUE(audio->continuousAudioSourceSample->IsLooping());
    EXPECT_THROW(audio->PlaySfxAudio("missing"), std::invalid_argument);
    EXPECT_EQ(started, 1);

    // An advertisement while sound is off leaves it off.
    audio->SetDisableAudio(true);
    audio->OnAdStart();
    audio->OnAdEnd();
    EXPECT_TRUE(audio->DisableAudio());
}

TEST_F(AudioManagerTest, ContinuousSoundFallsSilentAFifthOfASecondAfterTheLastRequest) {
    audio->SetDisableAudio(false);
    for (int frame = 0; frame < 30; ++frame) {
        audio->PlayContinuousSound();
        Step();
        ASSERT_FALSE(audio->continuousAudioSourceSample->IsMuted()) << frame;
    }
    StepSeconds(0.1);
    EXPECT_FALSE(audio->continuousAudioSourceSample->IsMuted());
    // With the 0.1 seconds above this makes 0.25 since the loop ended, past the limit of 0.2. The
    // source is only muted, not stopped, and goes on playing.
    StepSeconds(0.15);
    EXPECT_TRUE(audio->continuousAudioSourceSample->IsMuted());
    EXPECT_TRUE(audio->continuousAudioSourceSample->IsPlaying());
}

TEST_F(AudioManagerTest, SoundtrackIsMadeOnceWhenTheMusicIsFirstSwitchedOn) {
    // Takes away the clip set by the fixture, so the manager has to call makeSoundTrack to get
    // one.
    audio->soundTrackAudioSource->clip = nullptr;
    int made = 0;
    audio->makeSoundTrack = [&made] {
        ++made;
        return Beep("made loop");
    };
    audio->SetDisableMusic(true);
    // The end of an advertisement must not start music that was off before it, nor make the clip
    // for it.
    audio->OnAdStart();
    audio->OnAdEnd();
    EXPECT_EQ(made, 0) << "music that stays off needs no clip";
    EXPECT_FALSE(audio->soundTrackAudioSource->IsPlaying());

    audio->SetDisableMusic(false);
    audio->SetDisableMusic(true);
    audio->SetDisableMusic(false);
    // The second switch-on reuses the clip from the first. It is also entered in the dictionary
    // under its own name.
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(audio->soundTrackAudioSource->IsPlaying());
    EXPECT_EQ(audio->soundTrackAudioSource->clip->Name(), "made loop");
    EXPECT_TRUE(audio->SoundTrackClipNameAudioDict().contains("made loop"));
}

}  // namespace
}  // namespace test
