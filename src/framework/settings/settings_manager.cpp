/*
 * Keeps one disabled flag per switch and mirrors it in the window's pictures and labels. The flags
 * are loaded from the stored switches by SetButtonStatusOnInitialize, which also passes them to
 * the audio and haptic managers. After that a click only flips its flag, redraws and raises an
 * event; storing and applying the new value is left to the listeners. Leaving the window goes
 * through the game state handler.
 */
#include "framework/settings/settings_manager.h"

#include "engine/scene/required_fields.h"
#include "framework/audio/audio_manager.h"
#include "framework/save/stored_switches.h"
#include "framework/settings/haptic_manager.h"

namespace framework {

void SettingsManager::OnCreate() {
    if (soundButton.button) soundButton.button->OnClick.Subscribe(this, &SettingsManager::SoundButtonClicked);
    if (musicButton.button) musicButton.button->OnClick.Subscribe(this, &SettingsManager::MusicButtonClicked);
    if (hapticButton.button) hapticButton.button->OnClick.Subscribe(this, &SettingsManager::HapticButtonClicked);
    if (exitButton) exitButton->OnClick.Subscribe(this, &SettingsManager::ExitButtonClicked);
    if (exitButton2) exitButton2->OnClick.Subscribe(this, &SettingsManager::ExitButtonClicked);
}

// The state subscription is made at the first start only, and left whenever the window hides.
void SettingsManager::OnStart() {
    if (GameStateHandler* state = GameStateHandler::Instance())
        _gameState = state->OnGameStateChanged.Subscribe(this, &SettingsManager::CheckGameState);
}

void SettingsManager::OnDisable() {
    _gameState.Disconnect();
}

// The flag is negative: true shows closeImg and the _closed text. A view without an icon or label
// is skipped.
void SettingsManager::Show(const SettingsSwitch& view, bool isDisabled) const {
    if (view.icon) view.icon->sprite = isDisabled ? closeImg : openImg;
    if (view.label) view.label->text = isDisabled ? _closed : _open;
}

void SettingsManager::SetButtonStatusOnInitialize(const StoredSwitchesData& switches, AudioManager* audioManager,
                                                  HapticManager* hapticManager) {
    // Flags are set directly, not through the click methods, so no click event is raised at
    // start-up. Without a manager the window still shows the stored value.
    _hapticDisabled = switches.HapticDisabled();
    Show(hapticButton, _hapticDisabled);
    if (hapticManager) hapticManager->IsDisable = _hapticDisabled;

    _soundDisabled = switches.SoundDisabled();
    Show(soundButton, _soundDisabled);
    if (audioManager) audioManager->SetDisableAudio(_soundDisabled);

    _musicDisabled = switches.MusicDisabled();
    Show(musicButton, _musicDisabled);
    if (audioManager) audioManager->SetDisableMusic(_musicDisabled);
}

void SettingsManager::SoundButtonClicked() {
    // The flag flips before the event, so a listener that calls SoundDisabled() gets the new
    // value. The music and haptic clicks keep the same order.
    _soundDisabled = !_soundDisabled;
    Show(soundButton, _soundDisabled);
    OnSoundButtonClicked.Raise();
}

void SettingsManager::MusicButtonClicked() {
    _musicDisabled = !_musicDisabled;
    Show(musicButton, _musicDisabled);
    OnMusicButtonClicked.Raise();
}

void SettingsManager::HapticButtonClicked() {
    _hapticDisabled = !_hapticDisabled;
    Show(hapticButton, _hapticDisabled);
    OnHapticButtonClicked.Raise();
}

void SettingsManager::ExitButtonClicked() {
    // The state changes first and the window hides last, so exit listeners run after the state
    // change. Without a state handler the window still closes.
    if (GameStateHandler* state = GameStateHandler::Instance()) state->ChangeGameState(state->PreviousState());
    OnExitButtonClicked.Raise();
    Object().SetActive(false);
}

void SettingsManager::CheckGameState(GameState state) {
    if (state == GameState::Store) Object().SetActive(false);
}

namespace {

const engine::Requires<SettingsManager> settingsManagerNeeds([](const SettingsManager& settings,
                                                                engine::RequiredFields& field) {
    // The icons and exitButton2 are left out because Show and OnCreate do without them.
    field("musicButton.button", settings.musicButton.button);
    field("musicButton.label", settings.musicButton.label);
    field("soundButton.button", settings.soundButton.button);
    field("soundButton.label", settings.soundButton.label);
    field("hapticButton.button", settings.hapticButton.button);
    field("hapticButton.label", settings.hapticButton.label);
    field("exitButton", settings.exitButton);
});

}  // namespace

}  // namespace framework
