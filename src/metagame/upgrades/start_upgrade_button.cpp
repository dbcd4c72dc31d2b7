/*
 * Drives the upgrade buttons and the panel that holds them. Opening the panel builds its buttons,
 * which load their curves, publish the saved values and pick a coin or advertisement face from the
 * balance. A click follows the current face, and both ways end in `Upgrade`, which raises the
 * level, saves and announces the purchase so that built buttons refresh. The panel also ties the
 * buttons to score changes, so a face can turn without a purchase.
 */
#include "metagame/upgrades/start_upgrade_button.h"

#include "ads/ads_manager.h"
#include "ads/reward_adapters.h"
#include "engine/scene/required_fields.h"
#include "framework/game/game_manager.h"
#include "framework/registry/singleton.h"
#include "framework/remote/halvex_params.h"
#include "framework/remote/publisher_events.h"
#include "framework/remote/publisher_extension.h"
#include "framework/remote/remote_keys.h"
#include "framework/score/score_manager.h"
#include "gameplay/effects/play_fx.h"
#include "gameplay/upgrades/upgrade_values.h"

#include <algorithm>
#include <fmt/format.h>

namespace metagame {
namespace {

constexpr int DefaultStartUpgradeShowLevel = 2;

framework::GameManager* Game() {
    return framework::Singleton::Get<framework::GameManager>();
}

void ShowAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool isShown) {
    for (const auto& object : objects)
        if (object) object->SetActive(isShown);
}

void SaveRecord() {
    if (framework::GameManager* game = Game()) game->SaveRecord();
}

}  // namespace

int StartUpgradeButton::Balance() {
    framework::GameManager* game = Game();
    return game && game->scoreManager ? game->scoreManager->GameScore() : 0;
}

// Only compares and spends nothing. A balance equal to the price is enough.
bool StartUpgradeButton::TryPurchase(int currentPoint) {
    return Balance() >= currentPoint;
}

void StartUpgradeButton::OnCreate() {
    if (targetButton) targetButton->OnClick.Subscribe(this, &StartUpgradeButton::OnUpgrade);
}

// Stops a disabled button from answering purchases made on others; `Build` subscribes it again.
void StartUpgradeButton::OnDisable() {
    ShowAll(disableOnBuild, false);
    _purchased.Disconnect();
}

void StartUpgradeButton::Build() {
    ShowAll(disableOnBuild, false);
    // The upgrade object is created once and kept, so `SetStartType` must come before the first
    // `Build` to choose the kind.
    if (!_currentUpgrade) _currentUpgrade = StartUpgradeBase::Create(startTypes);
    if (!_currentUpgrade) return;
    _currentUpgrade->Build(&valueCurve, &priceCurve);
    _currentUpgrade->SetCurve();
    _currentUpgrade->SetUpgradedValue();
    CheckChange();
    EnablePurchase();
    ShowTexts();
    // `Build` runs at every opening of the panel, so the previous subscription is dropped first
    // and one purchase does not refresh the button twice.
    _purchased.Disconnect();
    _purchased = gameplay::UpgradeValues::OnStartUpgradePurchased().Subscribe(this, &StartUpgradeButton::UpdateButton);
}

void StartUpgradeButton::CheckChange() {
    if (TryPurchase(GetPrice()))
        TurnPrice();
    else
        TurnRewarded();
}

void StartUpgradeButton::UpdateButton() {
    CheckChange();
    ShowTexts();
}

void StartUpgradeButton::ShowTexts() {
    if (upgradePriceTextField) upgradePriceTextField->text = fmt::format("{}$", GetPrice());
    // The saved level counts from 0 and the label from 1: saved level 0 shows as "Level 1".
    if (upgradeLevelTextField)
        upgradeLevelTextField->text = fmt::format("Level {}", engine::SaturatingAdd(GetLevel(), 1));
}

void StartUpgradeButton::OnUpgrade() {
    if (!_currentUpgrade) return;
    if (_isRewarded) {
        // Without an ads manager the grant is no advertisement's reward, and is reported as a plain purchase.
        if (ads::AdsManager* manager = ads::AdsManager::Instance())
            manager->PlayRewardedAd(std::make_shared<ads::ComponentAdReward<StartUpgradeButton>>(*this));
        else
            GrantRewardedLevels();
        return;
    }
    // Read once, before the level rises, so the check and the deduction use the same amount.
    const int price = GetPrice();
    framework::GameManager* game = Game();
    if (game && game->scoreManager && TryPurchase(price)) {
        game->scoreManager->DecreaseScore(price);
        // The record keeps its own copy of the balance, which must be updated before saving.
        game->Record().score = game->scoreManager->GameScore();
        SaveRecord();
        Upgrade(1);
    }
    // Runs after a refused purchase too, which turns a button with too few coins to its
    // advertisement face.
    CheckChange();
}

void StartUpgradeButton::OnReward() {
    if (!_currentUpgrade) return;
    const engine::Ref<StartUpgradeButton> self = this;
    GrantRewardedLevels();
    // This report comes on top of the plain purchase report that `Upgrade` sends.
    if (self) Report(framework::GenericEventKeys::OnStartUpgradePurchasedWithRewarded);
}

void StartUpgradeButton::GrantRewardedLevels() {
    // The rewarded counter is raised first, so the save inside `Upgrade` holds both it and the new
    // level. A remote count of 0 or less still grants one level.
    Upgrade(std::max(1, _currentUpgrade->ApplyRewardedUpgradeCount()));
}

void StartUpgradeButton::Upgrade(int value) {
    if (!_currentUpgrade) return;
    // Listeners run inside the calls below and may destroy this button, so the reference is tested
    // before its members are used again.
    const engine::Ref<StartUpgradeButton> self = this;
    _currentUpgrade->Upgrade(value);
    if (!self) return;
    ShowTexts();
    gameplay::PlayFx::ButtonPurchase();
    SaveRecord();
    // Raised after the save. This button hears it as well, and so rechecks its own face against
    // the new price.
    gameplay::UpgradeValues::OnStartUpgradePurchased().Raise();
    if (self) Report(framework::GenericEventKeys::OnStartUpgradePurchased);
}

// Sends the saved level after the purchase, one less than the label shows.
void StartUpgradeButton::Report(std::string_view eventKey) const {
    framework::PublisherEvents::HalvexEvent(
        eventKey,
        framework::HalvexParams::New().Set("new_upgrade_level", GetLevel()).Set("start_upgrade_name", GetRewardName()));
}

void StartUpgradeButton::TurnPrice() {
    _isRewarded = false;
    ShowAll(openOnRewarded, false);
    ShowAll(closeOnRewarded, true);
}

void StartUpgradeButton::TurnRewarded() {
    ShowAll(openOnRewarded, true);
    ShowAll(closeOnRewarded, false);
    // Hidden first, so a count of 1 leaves no stale label. A count of 2 shows "+2 LEVELS" with the
    // default prefix and suffix.
    if (extraRoot) extraRoot->SetActive(false);
    const int extra = _currentUpgrade ? _currentUpgrade->GetRewardedUpgradeCount() : 0;
    if (extra > 1 && extraRoot) {
        extraRoot->SetActive(true);
        if (extraRewardedTextField)
            extraRewardedTextField->text = prefixForExtra + std::to_string(extra) + suffixForExtra;
    }
    _isRewarded = true;
}

void StartUpgradeButton::EnablePurchase() {
    if (targetButton) targetButton->interactable = true;
    if (disableRoot) disableRoot->SetActive(false);
}

void StartUpgradeButton::DisablePurchase() {
    if (targetButton) targetButton->interactable = false;
    if (disableRoot) disableRoot->SetActive(true);
}

void StartUpgradeManager::Open() {
    if (mainRoot) mainRoot->SetActive(true);
    // Drops the connections of an earlier opening, so opening twice without `Close` does not
    // double them.
    Unsubscribe();
    framework::GameManager* game = Game();
    for (const auto& button : startUpgradeButtonList) {
        if (!button) continue;
        button->Build();
        if (game && game->scoreManager) {
            // Only the face is rechecked, since a change of balance alters neither the price nor
            // the level shown.
            _scoreChanges.push_back(
                game->scoreManager->OnScoreIncreased.Subscribe(button.Get(), &StartUpgradeButton::CheckChange));
            _scoreChanges.push_back(
                game->scoreManager->OnScoreDecreased.Subscribe(button.Get(), &StartUpgradeButton::CheckChange));
        }
    }
    const int showLevel = framework::PublisherExtension::GetRemoteInt(
        framework::RemoteKeys::StartUpgradeShowLevelNumber, DefaultStartUpgradeShowLevel);
    const int levelNumber = game ? game->Record().levelNumber : 0;
    // `levelNumber` counts from 0 here: with the default of 2, the panel is hidden at 0 and stays
    // open from 1.
    if (levelNumber + 1 < showLevel && mainRoot) mainRoot->SetActive(false);
}

void StartUpgradeManager::Close() {
    if (mainRoot) mainRoot->SetActive(false);
    Unsubscribe();
}

void StartUpgradeManager::Unsubscribe() {
    for (engine::Connection& connection : _scoreChanges) connection.Disconnect();
    _scoreChanges.clear();
}

// Takes no coins and serves only the first button of that kind. The button must have been built,
// or no level is added.
void StartUpgradeManager::InstantUpgrade(StartTypes type, int increaseLevel) {
    for (const auto& button : startUpgradeButtonList)
        if (button && button->startTypes == type) {
            button->Upgrade(increaseLevel);
            // Comes after `Upgrade`, whose purchase event picks the face by balance. The
            // advertisement face set here holds until the next recheck.
            button->TurnRewarded();
            return;
        }
}

namespace {

// `disableRoot` and `disableOnBuild` are not listed; the code above works without them.
const engine::Requires<StartUpgradeButton> startUpgradeButtonNeeds([](const StartUpgradeButton& button,
                                                                      engine::RequiredFields& field) {
    field("targetButton", button.targetButton);
    field("upgradeLevelTextField", button.upgradeLevelTextField);
    field("upgradePriceTextField", button.upgradePriceTextField);
    field("extraRewardedTextField", button.extraRewardedTextField);
    field("openOnRewarded", button.openOnRewarded);
    field("closeOnRewarded", button.closeOnRewarded);
    field("extraRoot", button.extraRoot);
});

const engine::Requires<StartUpgradeManager> startUpgradeManagerNeeds([](const StartUpgradeManager& panel,
                                                                        engine::RequiredFields& field) {
    field("startUpgradeButtonList", panel.startUpgradeButtonList);
    field("mainRoot", panel.mainRoot);
});

}  // namespace

}  // namespace metagame
