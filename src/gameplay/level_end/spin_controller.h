#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

#include <functional>
#include <string_view>

namespace gameplay {

/// The win screen's multiplier wheel: a needle sweeps over the bands x2, x3, x5, x3, x2 while the label shows what the
/// level's coins would become. Spin freezes the needle and asks for a rewarded advertisement, whose reward pays the
/// multiplied coins and loads the next level; skip, shown after a while, loads it without a bonus.
///
/// One shown wheel leads to one next level and at most one payment, whatever is pressed or answered afterwards.
class SpinController : public engine::Component {
public:
    static constexpr std::string_view RewardName = "RW_Spin";
    static constexpr double SkipButtonDelay = 3;  ///< Game seconds.
    static constexpr double PaymentDelay = 1.2;   ///< Game seconds.
    static constexpr float StartPosition = 0.5f;  ///< The middle of the bar, x5.

    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::GameObject> rotateRoot;  ///< The needle, turned about its z axis.
    float zRotateValueMax = 12;                  ///< Degrees at the right end.
    float zRotateValueMin = -12;
    engine::Ref<engine::Button> spinButton;
    engine::Ref<engine::Button> skipButton;
    engine::Ref<engine::Text> claimTextField;
    /// Plays a rewarded advertisement for the wheel, which later answers through `OnReward`, `OnRewardFailed` or
    /// `OnRewardSkipped`, or never when none is ready. Unset when the game has no ads manager: the reward comes at
    /// once.
    std::function<void(SpinController&)> playRewardedAd;

    /// The band's multiplier at sweep position t, or `current` outside the bar.
    static float MultiplierAt(float t, float current);

    void Build(int levelScore);
    void Close();
    bool CanSpin() const { return _canSpin; }
    float CurrentMultiplier() const { return _currentMultiplier; }
    /// The amount the label shows.
    int ClaimAmount() const;

    void OnSpinButtonPressed();
    void OnSkipButtonPressed();
    void OnReward();
    void OnRewardFailed();
    void OnRewardSkipped();
    std::string_view GetRewardName() const { return RewardName; }
    float GetRewardAmount() const { return _currentMultiplier; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void Delay();
    void Delay2();
    /// Takes the one result of this showing; false when it was already taken.
    bool Resolve();
    void GoToNextLevel();

    int _levelScore = 0;
    float _timer = 0;
    bool _reverse = false;
    bool _canSpin = false;
    float _currentMultiplier = 1;
    int _valueContainer = 0;
    bool _isResolved = true;  ///< Nothing to answer until the first showing.
    engine::Connection _skipDelay;
};

}  // namespace gameplay
