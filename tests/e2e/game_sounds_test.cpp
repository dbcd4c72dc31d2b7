/*
 * Plays the real game through its driver and checks its sound: what the interface's audio source
 * plays while the settings window is used, and when the music loop is made. Both tests step a
 * started game to its first touch, then press buttons and look into the live game's own objects.
 */
#include "content/sounds/music_loop.h"
#include "engine/audio/audio_source.h"
#include "framework/audio/audio_manager.h"
#include "framework/registry/singleton.h"
#include "support/driver_test.h"

namespace test {
namespace {

using GameSoundsTest = DriverTest;

TEST_F(GameSoundsTest, TheScreensButtonsAreHeardUntilTheSoundIsSwitchedOff) {
    auto driver = Start();
    StepToFirstTouch(*driver);
    const auto* audio = framework::Singleton::Get<framework::AudioManager>();
    ASSERT_TRUE(audio);
    const engine::AudioSource& interface = *audio->uiAudioSource;
    EXPECT_FALSE(interface.IsPlaying());
    Run(*driver, "tap settings");
    EXPECT_TRUE(interface.IsPlaying()) << "the window springs open";
    Run(*driver, "step 120");
    EXPECT_FALSE(interface.IsPlaying()) << "short sounds, over in two seconds";
    Run(*driver, "tap settings_exit");
    EXPECT_TRUE(interface.IsPlaying()) << "a button's tap";
    Run(*driver, "step 120");
    Run(*driver, "tap settings");
    Run(*driver, "tap sound");
    // These frames let the sounds of the window and of the switch run out, or the source might
    // still be playing one of them at the last check.
    Run(*driver, "step 120");
    Run(*driver, "tap settings_exit");
    EXPECT_FALSE(interface.IsPlaying()) << "the sound switch silences the buttons";
    EXPECT_EQ(driver->State()["errors"], 0);
    Run(*driver, "quit");
}

TEST_F(GameSoundsTest, TheSoundtrackIsMadeOnlyOnceThePlayerSwitchesTheMusicOn) {
    auto driver = Start();
    StepToFirstTouch(*driver);
    EXPECT_EQ(driver->State()["music"], false) << "music starts switched off";
    // True means that a piece was still left to make; the same call gives false once the loop is
    // whole.
    EXPECT_TRUE(content::MakeMusicLoopPiece()) << "the start made a soundtrack nobody hears";
    Run(*driver, "tap settings");
    Run(*driver, "tap music");
    Run(*driver, "step 2");
    EXPECT_EQ(driver->State()["music"], true);
    EXPECT_FALSE(content::MakeMusicLoopPiece()) << "switched on, the soundtrack is made whole";
    EXPECT_EQ(driver->State()["errors"], 0);
    Run(*driver, "quit");
}

}  // namespace
}  // namespace test
