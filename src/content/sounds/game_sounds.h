#pragma once

#include "engine/engine.h"
#include "metagame/popups/popup_manager.h"

#include <string_view>
#include <vector>

namespace framework {
class AudioManager;
}

namespace content {

/// Gives every button under its object, hidden ones included, its sound: a tap, a turn for the settings switches,
/// the whirr of the wheel's spin; a store item keeps its own click. With an `openingSound` it also sounds each time its
/// object shows, as a popup springs open. Put it on the root of a screen or of a popup's template; buttons added under
/// it after its start stay silent. It plays through the scene's audio manager, so the player's sound switch holds.
class ButtonSounds : public engine::Component {
public:
    std::string_view openingSound;  ///< A name of `ui_sound`; none when empty.

private:
    void OnEnable() override;
    void OnStart() override;
};

/// Gives each popup its buttons' sounds and, but for the mini offer that comes with every run, the sound of springing
/// open.
void GiveSounds(std::vector<metagame::PopupTemplate>& popups);

/// The game scene's moments that no button makes: the start of the run, coins paid in, the settings window opening,
/// and the win and fail of a level.
class GameSounds : public engine::Component {
public:
    /// Real seconds: a shower of coins rings as one quick run of bells, not as a wall of sound.
    static constexpr double CoinGapSeconds = 0.07;

private:
    void OnStart() override;
    void OnCoins();
    void OnWin();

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
