/*
 * Implements offers whose callbacks are replaceable functions, so that other code can add steps to
 * them. The upgrade offer asks its upgrade for icon, way of paying and cost at each call, so a
 * popup reads current values.
 */
#include "metagame/offers/sample_offers.h"

#include "framework/game/game_manager.h"
#include "framework/registry/singleton.h"
#include "metagame/upgrades_system/upgrade_base.h"

namespace metagame {
namespace {

/// Runs `step` after what the action already did.
void Append(std::function<void()>& action, std::function<void()> step) {
    // The old action is moved into the new closure; calling `action` itself from there would
    // recurse without end.
    action = [before = std::move(action), step = std::move(step)] {
        if (before) before();
        step();
    };
}

}  // namespace

UpgradePopupOffer::UpgradePopupOffer(UpgradeBase& upgrade)
    : OnClaimed([this] { GetReward(); }), RewardedFinishedAction([this] { Rewarded(); }), _upgrade(upgrade) {}

void UpgradePopupOffer::GetReward() {
    _upgrade.OnUpgraded();
    // Saved second, so that the written record includes the new level.
    if (auto* game = framework::Singleton::Get<framework::GameManager>()) game->SaveRecord();
}

std::string UpgradePopupOffer::GetOfferSprite() const {
    return _upgrade.upgradeSprite;
}

RewardedPopupButtonPurchaseType UpgradePopupOffer::GetRewardedPopupPurchaseType() const {
    return _upgrade.RewardedPopupPurchaseType();
}

int UpgradePopupOffer::GetRewardedCountToUnlock() const {
    return _upgrade.RewardedCountToUnlock();
}

int UpgradePopupOffer::GetPurchaseMoneyAmount() const {
    return engine::Saturate<int>(_upgrade.CurrentCost);
}

TestPopupOffer::TestPopupOffer() {
    constexpr int TestDuration = 40;  // Seconds.
    constexpr int TestRewardedCount = 3;
    offerName = "Test Offer";
    duration = TestDuration;
    purchaseType = RewardedPopupButtonPurchaseType::None;
    rewardedCount = TestRewardedCount;
}

// Each call appends another pair of log lines, so one call per offer is enough.
void TestPopupOffer::RegisterAction() {
    Append(DeclineAction, [] { engine::Log::Info("<color=red>Declined</color>"); });
    Append(ClaimAction, [] { engine::Log::Info("<color=green>Claimed</color>"); });
}

}  // namespace metagame
