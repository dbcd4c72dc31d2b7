/*
 * Exercises the haptic, settings and pause behaviour in a scene built in code. The first test
 * drives the haptic component alone against a recording backend. The others call Start, which
 * wires a settings window to audio, haptic and game components, and then click through
 * SettingsManager and read the result from labels, managers and stored values. Stored settings
 * outlive the scene objects, which is what lets one test tear the scene down and call Start a
 * second time.
 */
#include "engine/core/stored_settings.h"
#include "framework/audio/audio_manager.h"
#include "framework/settings/haptic_manager.h"
#include "framework/settings/settings_manager.h"
#include "support/game_scene.h"

namespace test {
namespace {

using framework::SettingsManager;

/// Counts what would have vibrated.
class RecordingHaptics : public platform::IHaptics {
public:
    // The caller owns the list, so a test can still read it after the recorder itself has been
    // moved into SetHaptics.
    explicit RecordingHaptics(std::vector<platform::HapticPreset>& played) : _played(played) {}
    void Play(platform::HapticPreset preset) override { _played.push_back(preset); }

private:
    std::vector<platform::HapticPreset>& _played;
};

using HapticManagerTest = EngineTest;

TEST_F(HapticManagerTest, OneVibrationEveryHalfSecondAndNoneWhenSwitchedOff) {
    std::vector<platform::HapticPreset> played;
    platform::SetHaptics(std::make_unique<RecordingHaptics>(played));
    auto& haptics = GameObject::Create("haptics").Add<framework::HapticManager>();
    haptics.GiveSuccessHaptic();
    haptics.GiveSuccessHaptic();
    StepSeconds(0.3);
    // This call falls 0.3 seconds after the first vibration and is dropped. A dropped call does
    // not restart the interval: the failure haptic at 0.6 seconds still plays, although only 0.3
    // seconds have passed since this one.
    haptics.GiveSoftHaptic();
    EXPECT_EQ(played.size(), 1u);
    StepSeconds(0.3);
    haptics.GiveFailureHaptic();
    EXPECT_THAT(played, testing::ElementsAre(platform::HapticPreset::Success, platform::HapticPreset::Failure));
    // Waits out the interval first, so that the next call can be blocked by IsDisable alone.
    StepSeconds(0.6);
    haptics.IsDisable = true;
    haptics.GiveSuccessHaptic();
    EXPECT_EQ(played.size(), 2u);
    // Each call flips the switch and returns whether haptics are now on, hence true and then
    // false.
    EXPECT_TRUE(haptics.SetEnableHaptic());
    EXPECT_FALSE(haptics.SetEnableHaptic());
}

class SettingsTest : public EngineTest {
protected:
    // Wires all references inside one World Build call and steps once afterwards, so the
    // components come up with their buttons, labels and sources already set. Tests call it
    // themselves because one of them needs it twice.
    void Start() {
        scene = GameScene::Build({.withGameManager = false});
        World::Get().Build([&] {
            GameObject& canvas = *scene.ui->InGameUI->Parent();
            GameObject& window = *scene.ui->settings;
            window.SetActive(true);
            settings = &window.Add<SettingsManager>();
            for (auto* view : {&settings->soundButton, &settings->musicButton, &settings->hapticButton}) {
                GameObject& button = window.AddChild("switch");
                view->button = button.Add<Button>();
                view->label = button.AddChild("label").Add<Text>();
            }
            settings->exitButton = window.AddChild("exit").Add<Button>();
            audio = &canvas.AddChild("audio").Add<framework::AudioManager>();
            audio->soundTrackAudioSource = canvas.AddChild("music").Add<AudioSource>();
            haptics = &canvas.AddChild("haptics").Add<framework::HapticManager>();
            game = &canvas.AddChild("game").Add<framework::GameManager>();
        });
        Step();
    }

    // The order is sound, music, haptic, which is how the expected strings in the tests must be
    // read.
    std::string Labels() const {
        return settings->soundButton.label->text + " " + settings->musicButton.label->text + " " +
               settings->hapticButton.label->text;
    }

    GameScene scene;
    SettingsManager* settings = nullptr;
    framework::AudioManager* audio = nullptr;
    framework::HapticManager* haptics = nullptr;
    framework::GameManager* game = nullptr;
};

TEST_F(SettingsTest, FirstLaunchShowsMusicClosedAndTheOthersOpen) {
    Start();
    EXPECT_EQ(Labels(), "OPEN CLOSED OPEN");
    // CLOSED on a label goes together with a true Disable value in the manager: music starts
    // disabled, sound does not.
    EXPECT_TRUE(audio->DisableMusic());
    EXPECT_FALSE(audio->DisableAudio());
    EXPECT_FALSE(scene.ui->settings->IsActiveSelf());
}

TEST_F(SettingsTest, ClicksReachTheManagersAndTheStoredSwitchesAndSurviveARestart) {
    Start();
    scene.ui->OpenSettings();
    settings->MusicButtonClicked();
    settings->HapticButtonClicked();
    EXPECT_FALSE(audio->DisableMusic());
    EXPECT_TRUE(haptics->IsDisable);
    // The stored number is the disable flag, so 0 means music is on. The default of -1 would show
    // that nothing had been written.
    EXPECT_EQ(StoredSettings::GetInt("HalvexPlayerMusicNew", -1), 0);
    EXPECT_EQ(StoredSettings::GetInt("HalvexPlayerHaptic", -1), 1);
    settings->MusicButtonClicked();
    EXPECT_EQ(StoredSettings::GetInt("HalvexPlayerMusicNew", -1), 1);
    // The third music click leaves 0 in storage and the single haptic click left 1, which is where
    // OPEN OPEN CLOSED comes from after the restart.
    settings->MusicButtonClicked();

    // A new game scene reads what was stored.
    for (GameObject* root : std::vector(World::Get().Roots().begin(), World::Get().Roots().end())) root->Destroy();
    // Lets the pending destruction finish before Start builds the second scene.
    Step();
    Start();
    EXPECT_EQ(Labels(), "OPEN OPEN CLOSED");
    EXPECT_TRUE(haptics->IsDisable);
}

TEST_F(SettingsTest, WindowPausesTheGameAndTouchesAndExitRestoresBoth) {
    Start();
    auto& input = scene.ui->InGameUI->AddChild("input").Add<framework::InputManager>();
    game->inputManager = input;
    scene.state->ChangeGameState(framework::GameState::Bonus);
    scene.ui->OpenSettings();
    // Opening twice is deliberate. If the second call paused again, the previous state would
    // become Paused and the exit button could no longer bring back Bonus.
    scene.ui->OpenSettings();
    EXPECT_EQ(scene.state->CurrentState(), framework::GameState::Paused);
    EXPECT_TRUE(input.DisableInput());
    settings->ExitButtonClicked();
    EXPECT_EQ(scene.state->CurrentState(), framework::GameState::Bonus);
    EXPECT_FALSE(input.DisableInput());
    EXPECT_FALSE(scene.ui->settings->IsActiveSelf());
}

}  // namespace
}  // namespace test
