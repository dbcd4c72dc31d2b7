/*
 * Runs the multiplier wheel of the win screen, from showing it to paying out and loading the next
 * level. `Build` arms one showing, `OnUpdate` sweeps the needle and refreshes the label, and a
 * button or an advertisement's answer ends it. The reward, failure and skip paths all pass through
 * `Resolve`, which lets the first one through and turns later ones away. A reward is paid after a
 * delay, before the next level is requested; the other endings request it at once.
 */
#include "gameplay/level_end/spin_controller.h"

#include "engine/core/scheduler.h"
#include "engine/scene/required_fields.h"
#include "framework/game/game_manager.h"
#include "framework/registry/singleton.h"
#include "framework/remote/publisher_events.h"
#include "framework/remote/remote_keys.h"
#include "framework/score/score_manager.h"
#include "framework/ui/ui_manager.h"

#include <algorithm>
#include <array>
#include <string>

namespace gameplay {
namespace {

constexpr float BandWidth = 0.2f;
constexpr std::array<float, 5> BandMultipliers{2, 3, 5, 3, 2};

void SetShown(const engine::Ref<engine::GameObject>& object, bool isShown) {
    if (object) object->SetActive(isShown);
}

}  // namespace

float SpinController::MultiplierAt(float t, float current) {
    // Written as a negated comparison so that NaN is refused too. Inside the bar, 0.5 / 0.2 falls
    // in band 2 and gives x5, and 0.9 falls in band 4 and gives x2; the `min` keeps a quotient
    // rounded up to 5 within the array.
    if (!(t >= 0) || t >= 1) return current;
    const auto band = std::min(static_cast<std::size_t>(t / BandWidth), BandMultipliers.size() - 1);
    return BandMultipliers[band];
}

void SpinController::OnStart() {
    if (spinButton) spinButton->OnClick.Subscribe(this, &SpinController::OnSpinButtonPressed);
    if (skipButton) skipButton->OnClick.Subscribe(this, &SpinController::OnSkipButtonPressed);
}

int SpinController::ClaimAmount() const {
    // Multiplied as double, because a float cannot hold every whole number above 16,777,216 and
    // large scores would lose coins.
    return engine::RoundToInt(static_cast<double>(_currentMultiplier) * _levelScore);
}

void SpinController::Build(int levelScore) {
    SetShown(root, true);
    _levelScore = levelScore;
    _timer = StartPosition;
    _currentMultiplier = MultiplierAt(_timer, _currentMultiplier);
    _canSpin = true;
    _isResolved = false;
    if (claimTextField) claimTextField->text = std::to_string(ClaimAmount());
    if (skipButton) skipButton->Object().SetActive(false);
    // A timer left from an earlier showing would reveal the skip button too soon in this one.
    _skipDelay.Disconnect();
    _skipDelay = engine::CallAfter(this, SkipButtonDelay, &SpinController::Delay);
}

void SpinController::Close() {
    _canSpin = false;
    SetShown(root, false);
}

void SpinController::OnUpdate() {
    if (!_canSpin) return;
    _timer += _reverse ? -engine::Time::Delta() : engine::Time::Delta();
    // The position may overshoot an end for a frame: 0.98 plus 0.03 gives 1.01, which flips the
    // direction while the multiplier keeps its last value. One pass over the bar takes about a
    // second of game time.
    if (_timer >= 1) _reverse = true;
    if (_timer <= 0) _reverse = false;
    _currentMultiplier = MultiplierAt(_timer, _currentMultiplier);
    if (claimTextField) claimTextField->text = std::to_string(ClaimAmount());
    if (rotateRoot) {
        engine::Vec3 angles = rotateRoot->LocalEulerAngles();
        // Clamped so that an overshoot does not turn the needle past its limits. With the default
        // angles, position 0.75 gives -12 + 24 * 0.75 = 6 degrees.
        angles.z = zRotateValueMin + (zRotateValueMax - zRotateValueMin) * std::clamp(_timer, 0.0f, 1.0f);
        rotateRoot->SetLocalEulerAngles(angles);
    }
}

void SpinController::Delay() {
    if (skipButton) skipButton->Object().SetActive(true);
}

void SpinController::OnSpinButtonPressed() {
    if (_isResolved) return;
    // Stops the needle without resolving the showing, so the advertisement can still answer. The
    // skip timer keeps running as well, which leaves a way on if no answer comes.
    _canSpin = false;
    if (playRewardedAd)
        playRewardedAd(*this);
    else
        OnReward();
}

bool SpinController::Resolve() {
    if (_isResolved) return false;
    _isResolved = true;
    _canSpin = false;
    _skipDelay.Disconnect();
    return true;
}

void SpinController::OnReward() {
    if (!Resolve()) return;
    // Taken before `_levelScore` is cleared, since `ClaimAmount` would give 0 afterwards; `Delay2`
    // pays this stored amount.
    _valueContainer = ClaimAmount();
    framework::PublisherEvents::HalvexEvent(framework::GenericEventKeys::Spin);
    _levelScore = 0;
    engine::CallAfter(this, PaymentDelay, &SpinController::Delay2);
    SetShown(root, false);
}

void SpinController::Delay2() {
    // The score rises before the record is calculated and saved, and the next level is requested
    // last, so the save comes after the payment.
    if (auto* score = framework::Singleton::Get<framework::ScoreManager>()) score->IncreaseScore(_valueContainer);
    _valueContainer = 0;
    if (auto* game = framework::Singleton::Get<framework::GameManager>()) {
        game->CalculateScoreForSave();
        game->SaveRecord();
    }
    GoToNextLevel();
}

void SpinController::GoToNextLevel() {
    if (auto* ui = framework::Singleton::Get<framework::UIManager>()) ui->NextLevelButtonAction();
}

void SpinController::OnSkipButtonPressed() {
    if (!Resolve()) return;
    GoToNextLevel();
    if (auto* game = framework::Singleton::Get<framework::GameManager>())
        framework::PublisherEvents::PlayInterAdOnNextLevelButtonClicked(game->Record().levelNumber);
    SetShown(root, false);
}

void SpinController::OnRewardFailed() {
    if (!Resolve()) return;
    GoToNextLevel();
    SetShown(root, false);
}

void SpinController::OnRewardSkipped() {
    // An advertisement closed early counts as a failed one: no payment, straight to the next
    // level.
    OnRewardFailed();
}

namespace {

const engine::Requires<SpinController> spinControllerNeeds([](const SpinController& spin,
                                                              engine::RequiredFields& field) {
    field("root", spin.root);
    field("rotateRoot", spin.rotateRoot);
    field("spinButton", spin.spinButton);
    field("skipButton", spin.skipButton);
    field("claimTextField", spin.claimTextField);
    field("playRewardedAd", spin.playRewardedAd);
});

}  // namespace

}  // namespace gameplay
