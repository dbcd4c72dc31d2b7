#pragma once

#include "engine/engine.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/state/game_state.h"

#include <string>

namespace framework {

class AudioManager;
class HapticManager;
class StoredSwitchesData;

/// One switch of the settings window: its button, the picture on it and its label.
struct SettingsSwitch {
    engine::Ref<engine::Button> button;
    engine::Ref<engine::UiImage> icon;
    engine::Ref<engine::Text> label;
};

/// The settings window: sound, music and vibration switches and an exit. It shows the stored switches at start-up
/// and reports every click; the game manager's binder turns the clicks into changes of the managers.
class SettingsManager : public engine::Component {
public:
    engine::Sprite openImg;
    engine::Sprite closeImg;
    SettingsSwitch soundButton;
    SettingsSwitch musicButton;
    SettingsSwitch hapticButton;
    engine::Ref<engine::Button> exitButton;
    engine::Ref<engine::Button> exitButton2;
    std::string _open = "OPEN";
    std::string _closed = "CLOSED";

    bool SoundDisabled() const { return _soundDisabled; }
    bool MusicDisabled() const { return _musicDisabled; }
    bool HapticDisabled() const { return _hapticDisabled; }

    void SetButtonStatusOnInitialize(const StoredSwitchesData& switches, AudioManager* audioManager,
                                     HapticManager* hapticManager);
    void SoundButtonClicked();
    void MusicButtonClicked();
    void HapticButtonClicked();
    /// Restores the state from before the window opened, then hides it.
    void ExitButtonClicked();
    void CheckGameState(GameState state);
    void CloseWindow() { Object().SetActive(false); }
    void CloseUI() { Object().SetActive(false); }

    engine::Event<> OnSoundButtonClicked;
    engine::Event<> OnMusicButtonClicked;
    engine::Event<> OnHapticButtonClicked;
    engine::Event<> OnExitButtonClicked;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    void Show(const SettingsSwitch& view, bool isDisabled) const;

    engine::Connection _gameState;
    bool _soundDisabled = false;
    bool _musicDisabled = false;
    bool _hapticDisabled = false;
};

}  // namespace framework
