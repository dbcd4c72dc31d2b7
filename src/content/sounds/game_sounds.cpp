/*
 * Plays the interface and effect clips in answer to what buttons, popups, the score, the UI
 * manager and the ball report. The components subscribe in OnStart, and their handlers end in
 * PlayUi or PlayEffect, which look up the audio manager at each call and stay silent when there is
 * none. GiveSounds works earlier, on the popup templates, so it has to run before a popup is built
 * from them.
 */
#include "content/sounds/game_sounds.h"

#include "content/sounds/effect_sounds.h"
#include "engine/ui/selectable.h"
#include "framework/audio/audio_manager.h"
#include "framework/registry/singleton.h"
#include "framework/score/score_manager.h"
#include "framework/ui/ui_manager.h"
#include "gameplay/player/player_manager.h"
#include "metagame/store/store_item_button.h"

namespace content {
namespace {

void PlayUi(std::string_view name) {
    if (auto* audio = framework::Singleton::Get<framework::AudioManager>()) audio->PlayUIAudio(name);
}

void PlayEffect(std::string_view name) {
    if (auto* audio = framework::Singleton::Get<framework::AudioManager>()) audio->PlaySfxAudio(name);
}

// Names are matched whole and by case, so "Music" or an empty name gets the tap.
std::string_view SoundOfButton(std::string_view name) {
    if (name == "music" || name == "sound" || name == "haptic") return ui_sound::Switch;
    if (name == "spin") return ui_sound::WheelSpin;
    return ui_sound::Tap;
}

}  // namespace

void ButtonSounds::OnEnable() {
    if (!openingSound.empty()) PlayUi(openingSound);
}

void ButtonSounds::OnStart() {
    for (engine::Button* button : Object().GetAllInChildren<engine::Button>(engine::Include::Inactive)) {
        // A store item clicks with a sound of its own.
        if (button->Object().Get<metagame::StoreItemButtonBase>()) continue;
        const std::string_view sound = SoundOfButton(button->Object().name);
        button->OnClick.Subscribe(this, [sound] { PlayUi(sound); });
    }
}

void GiveSounds(std::vector<metagame::PopupTemplate>& popups) {
    for (metagame::PopupTemplate& popup : popups) {
        const bool isQuiet = popup.popupType == metagame::PopupType::MiniOffer;
        // The old builder is moved into the new one, which calls it and then adds the component to
        // the root. A second pass over the same list would wrap it again and add a second
        // ButtonSounds.
        popup.build = [build = std::move(popup.build), isQuiet](engine::GameObject& root) -> metagame::PopupBase& {
            metagame::PopupBase& built = build(root);
            root.Add<ButtonSounds>().openingSound = isQuiet ? std::string_view() : ui_sound::Popup;
            return built;
        };
    }
}

// Each manager is looked up once, here; one that does not exist yet leaves its sounds out for
// good.
void GameSounds::OnStart() {
    if (auto* score = framework::Singleton::Get<framework::ScoreManager>())
        score->OnScoreIncreased.Subscribe(this, &GameSounds::OnCoins);
    if (auto* ui = framework::Singleton::Get<framework::UIManager>()) {
        ui->OnWinCase.Subscribe(this, &GameSounds::OnWin);
        ui->OnFailCase.Subscribe(this, [] { PlayUi(ui_sound::Fail); });
        ui->OnAnotherUI.Subscribe(this, [] { PlayUi(ui_sound::Popup); });
        ui->OnLevelStarted.Subscribe(this, [this] {
            // Without this reset only the first win of the scene would sound.
            _hasCheered = false;
            PlayUi(ui_sound::Go);
        });
    }
}

void GameSounds::OnCoins() {
    const double now = engine::Time::Real();
    // A dropped coin does not move the mark. With coins at 0, 0.05 and 0.08 seconds the first
    // rings, the second is dropped, and the third rings, being 0.08 after the first. The negative
    // start value lets the first coin through.
    if (_lastCoin >= 0 && now - _lastCoin < CoinGapSeconds) return;
    _lastCoin = now;
    PlayUi(ui_sound::Coin);
}

void GameSounds::OnWin() {
    if (_hasCheered) return;
    _hasCheered = true;
    PlayUi(ui_sound::Win);
}

void BallSounds::OnStart() {
    auto* ball = Object().Get<gameplay::PlayerManager>();
    if (!ball) return;
    ball->OnParticleRequested.Subscribe(this, [](std::string_view particle) {
        if (particle == "EatParticle") PlayEffect(EatSound);
    });
    ball->OnDied.Subscribe(this, [] { PlayEffect(DeathSound); });
}

}  // namespace content
