#pragma once

#include "engine/engine.h"

namespace framework {
class AudioManager;
}

namespace content {

/// Gives the game scene's screens their sounds: a tap for each button, a turn for the settings switches, the whirr
/// of the wheel, coins paid in, the start of the run, and the win and fail of a level. It sits beside the audio
/// manager and plays through it, so the player's switches hold.
class GameSounds : public engine::Component {
public:
    /// Real seconds: a shower of coins rings as one quick run of bells, not as a wall of sound.
    static constexpr double CoinGapSeconds = 0.07;

private:
    void OnStart() override;

    void Play(std::string_view name);
    void ListenToButtons();
    void OnCoins();
    void OnWin();

    engine::Ref<framework::AudioManager> _audio;
    double _lastCoin = -1;
    /// A win is reported twice, by the level and by its end; it is cheered once.
    bool _hasCheered = false;
};

/// Sounds the ball's own moments that no feedback preset names: a ball eaten, and the ball spent.
class BallSounds : public engine::Component {
private:
    void OnStart() override;
};

}  // namespace content
