#include "content/sounds/game_sounds.h"

#include "content/sounds/effect_sounds.h"
#include "engine/ui/selectable.h"
#include "framework/audio/audio_manager.h"
#include "framework/registry/singleton.h"
#include "framework/score/score_manager.h"
#include "framework/ui/ui_manager.h"
#include "gameplay/player/player_manager.h"

namespace content {
namespace {

std::string_view SoundOfButton(std::string_view name) {
    if (name == "music" || name == "sound" || name == "haptic") return ui_sound::Switch;
    if (name == "spin") return ui_sound::WheelSpin;
    return ui_sound::Tap;
}

}  // namespace

void GameSounds::OnStart() {
    _audio = framework::Singleton::Get<framework::AudioManager>();
    ListenToButtons();
    if (auto* score = framework::Singleton::Get<framework::ScoreManager>())
        score->OnScoreIncreased.Subscribe(this, &GameSounds::OnCoins);
    if (auto* ui = framework::Singleton::Get<framework::UIManager>()) {
        ui->OnWinCase.Subscribe(this, &GameSounds::OnWin);
        ui->OnFailCase.Subscribe(this, [this] { Play(ui_sound::Fail); });
        ui->OnLevelStarted.Subscribe(this, [this] {
            _hasCheered = false;
            Play(ui_sound::Go);
        });
    }
}

void GameSounds::Play(std::string_view name) {
    if (_audio) _audio->PlayUIAudio(name);
}

void GameSounds::ListenToButtons() {
    engine::GameObject* scene = &Object();
    while (scene->Parent()) scene = scene->Parent();
    for (engine::Button* button : scene->GetAllInChildren<engine::Button>(engine::Include::Inactive)) {
        const std::string_view sound = SoundOfButton(button->Object().name);
        button->OnClick.Subscribe(this, [this, sound] { Play(sound); });
    }
}

void GameSounds::OnCoins() {
    const double now = engine::Time::Real();
    if (_lastCoin >= 0 && now - _lastCoin < CoinGapSeconds) return;
    _lastCoin = now;
    Play(ui_sound::Coin);
}

void GameSounds::OnWin() {
    if (_hasCheered) return;
    _hasCheered = true;
    Play(ui_sound::Win);
}

void BallSounds::OnStart() {
    auto* ball = Object().Get<gameplay::PlayerManager>();
    if (!ball) return;
    const auto play = [](std::string_view name) {
        if (auto* audio = framework::Singleton::Get<framework::AudioManager>()) audio->PlaySfxAudio(name);
    };
    ball->OnParticleRequested.Subscribe(this, [play](std::string_view particle) {
        if (particle == "EatParticle") play(EatSound);
    });
    ball->OnDied.Subscribe(this, [play] { play(DeathSound); });
}

}  // namespace content
