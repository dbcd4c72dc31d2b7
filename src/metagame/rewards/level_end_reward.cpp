/*
 * Runs a reward panel through a timed sequence and lets a manager open it on a key press.
 * Initialize sets the starting look, then one tween grows the bar and the label together; its
 * completion unlocks the main button and starts a delay that ends by showing the decline button.
 * Apart from this, the manager registers itself, waits briefly, subscribes to the current level's
 * win and looks up the scheduled item when it comes.
 */
#include "metagame/rewards/level_end_reward.h"

#include "engine/tween/tweens.h"
#include "framework/game/game_manager.h"
#include "framework/helpers/debug_log.h"
#include "framework/registry/singleton.h"
#include "gameplay/level/level.h"
#include "metagame/cosmetics/cosmetic_manager.h"

#include <cmath>
#include <fmt/format.h>

namespace metagame {
namespace {

constexpr int FullProgress = 100;  ///< Percent.

/// A whole number with no leading zeros, and nothing at all for 0.
std::string WithoutZero(double value) {
    // 0.4 rounds to 0 and gives an empty string, so the label is then a bare percent sign.
    const long rounded = std::lround(value);
    return rounded == 0 ? std::string() : fmt::format("{}", rounded);
}

}  // namespace

// Call it once on a new panel, since it subscribes to the buttons.
void LevelEndRewardContainer::Initialize(const std::string& targetItemColorSprite,
                                         const std::string& targetItemShadowSprite) {
    const auto* game = framework::Singleton::Get<framework::GameManager>();
    _savedProgress = game ? game->Record().levelEndRewardProgress : 0;
    if (fillImage) fillImage->fillAmount = static_cast<float>(_savedProgress) / FullProgress;
    // With 80 saved the target is 105, past FullProgress, and the panel counts as full.
    const int target = engine::SaturatingAdd(_savedProgress, _levelProgress);
    const bool isFull = target >= FullProgress;
    if (fillImage) fillImage->icon = targetItemColorSprite;
    if (shadowImage) shadowImage->icon = targetItemShadowSprite;
    if (rewardedButtonImage) rewardedButtonImage->icon = isFull ? collectButtonSprite : rewardedButtonSprite;
    if (progressText) progressText->text = "%" + WithoutZero(_savedProgress);
    if (noThanksButton) {
        noThanksButton->Object().SetActive(false);
        noThanksButton->OnClick.Subscribe(this, &LevelEndRewardContainer::DestroyLevelEndRewardPanel);
    }
    if (rewardedButton) {
        // Stays locked until the bar has stopped growing.
        rewardedButton->interactable = false;
        rewardedButton->OnClick.Subscribe(this, isFull ? &LevelEndRewardContainer::RewardedButton_Click
                                                       : &LevelEndRewardContainer::CollectButton_Click);
    }
    _fillTween = engine::TweenValue<float>(this, static_cast<float>(_savedProgress), static_cast<float>(target),
                                           FillSeconds, [this](float value) { ShowProgress(value); })
                     .OnComplete([this, target] {
                         if (rewardedButton) rewardedButton->interactable = true;
                         _savedProgress = target;
                         // An empty tween used as a timer: its zero length follows a delay counted
                         // in real time, apart from the game's clock.
                         _delayTween = engine::TweenValue<float>(this, 0.0f, 1.0f, 0.0f, [](float) {})
                                           .SetDelay(static_cast<float>(DeclineDelaySeconds))
                                           .SetRealTime()
                                           .OnComplete([this] {
                                               if (noThanksButton) noThanksButton->Object().SetActive(true);
                                           });
                     });
}

void LevelEndRewardContainer::ShowProgress(float value) {
    // Without the image the label is not updated either, as its number is read back from the fill.
    if (!fillImage) return;
    fillImage->fillAmount = value / FullProgress;
    if (progressText) progressText->text = "%" + WithoutZero(fillImage->fillAmount * FullProgress);
}

void LevelEndRewardContainer::RewardedButton_Click() {
    framework::DebugTool::Debug("RewardedButton_Click");
}

void LevelEndRewardContainer::CollectButton_Click() {
    framework::DebugTool::Debug("CollectButton_Click");
}

void LevelEndRewardContainer::DestroyLevelEndRewardPanel() {
    framework::DebugTool::Debug("DestroyLevelEndRewardPanel");
    Object().Destroy();
}

void LevelEndRewardContainer::OnDisable() {
    // The callbacks of both tweens write to this panel, so neither may outlive it.
    _fillTween.Kill();
    _delayTween.Kill();
}

void LevelEndRewardManager::OnStart() {
    StartRoutine();
}

engine::Task<> LevelEndRewardManager::StartRoutine() {
    // A second run would register and subscribe the object again.
    if (_isInit) co_return;
    // Set before registering, because InstanceID() answers with this field.
    _instanceId = Object().InstanceId();
    framework::HalvexObjectHelper::AddObj<LevelEndRewardManager>(*this);
    _isInit = true;
    co_await engine::Seconds(SubscribeDelaySeconds);
    // The level is looked up this one time; with none current at that moment, no win is noted.
    if (gameplay::Level* level = gameplay::Level::Current())
        level->OnWinAction.Subscribe(this, &LevelEndRewardManager::FireOnLevelEnd);
}

void LevelEndRewardManager::FireOnLevelEnd() {
    auto* cosmetics = framework::Singleton::Get<CosmeticManager>();
    // Null without a cosmetic manager; the pointer does not own the item.
    _targetCosmeticData = cosmetics ? cosmetics->GetEndRewardCosmeticData() : nullptr;
}

void LevelEndRewardManager::OnUpdate() {
    if (!engine::Input::WasKeyPressed(PanelKey) || !levelEndRewardContainer) return;
    engine::Instantiate(levelEndRewardContainer, &Object()).Initialize(color, shadow);
}

}  // namespace metagame
