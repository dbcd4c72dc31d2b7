/*
 * Turns moments of the game into popup offers that grant their reward when claimed. Each offer
 * method lays remote settings over its own defaults and gives Show a description and a closure
 * that grants the reward; four of the six first pass a throttle with one shared count. Show finds
 * the kind's bundle, adds a report to the grant and keeps the offer object in _openOffers while
 * its popup may use it. OnCreate has to run before any of this, since it fills the bundle table
 * and sets the count.
 */
#include "metagame/offers/generic_offer_controller.h"

#include "engine/scene/required_fields.h"
#include "framework/game/game_manager.h"
#include "framework/helpers/general_helper.h"
#include "framework/registry/singleton.h"
#include "framework/remote/halvex_params.h"
#include "framework/remote/publisher_events.h"
#include "framework/remote/publisher_extension.h"
#include "framework/remote/remote_keys.h"
#include "framework/score/score_manager.h"
#include "metagame/offers/special_offers.h"
#include "metagame/popups/offer_popups.h"
#include "metagame/popups/popup_manager.h"
#include "metagame/upgrades/start_upgrade_button.h"

#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

namespace metagame {
namespace {

using framework::RemoteKeys;

std::string_view SettingsKey(GenericOfferTypes type) {
    // A kind without a case here falls through to an empty key, so a new kind needs its own line.
    switch (type) {
    case GenericOfferTypes::StartWithScore: return RemoteKeys::GenericOfferStartWithScoreSettings;
    case GenericOfferTypes::StartUpgradeLevel: return RemoteKeys::GenericOfferStartUpgradeLevelValueSettings;
    case GenericOfferTypes::StartUpgradeIncome: return RemoteKeys::GenericOfferStartUpgradeIncomeValueSettings;
    case GenericOfferTypes::EndUpgradeShield: return RemoteKeys::GenericOfferEndUpgradeShieldValueSettings;
    case GenericOfferTypes::EndUpgradePower: return RemoteKeys::GenericOfferEndUpgradePowerValueSettings;
    case GenericOfferTypes::BonusFinished: return RemoteKeys::GenericOfferBonusFinishedSettings;
    }
    return {};
}

framework::GameManager* Game() {
    return framework::Singleton::Get<framework::GameManager>();
}

// Applies an upgrade by way of the offer-choice popup: it is opened, told to upgrade and closed in
// the same call, so the player makes no choice in it. If it cannot be opened, nothing is upgraded.
void UpgradeThroughOfferChoice(StartTypes type, int value) {
    PopupManager* popups = PopupManager::Instance.Get();
    OfferChoicePopup* choice = popups ? popups->OpenOfferChoice(false) : nullptr;
    if (!choice) return;
    choice->Upgrade(type, value);
    choice->OnPopupClosed();
}

}  // namespace

void GenericOfferController::OnCreate() {
    // emplace gives false for a kind that is already in the table. Two bundles for one kind are a
    // content mistake, and the throw reports it at creation instead of letting the list order
    // decide.
    for (const GenericOfferBundle& bundle : offerBundleList)
        if (!_bundleDict.emplace(bundle.targetType, bundle).second)
            throw std::logic_error(
                fmt::format("Generic offer kind {} has two bundles.", static_cast<int>(bundle.targetType)));
    const bool enableFirstShow =
        framework::PublisherExtension::GetRemoteBool(RemoteKeys::GenericOfferEnableFirstShow, false);
    // Starting at -1 costs one more refused call. With a limit of 0, a count of 0 lets the first
    // offer through at once, while -1 is first raised to 0 and only the second call passes.
    _shownOfferCount = enableFirstShow ? 0 : -1;
}

const std::string& GenericOfferController::DescriptionOf(GenericOfferTypes type) const {
    // The method returns a reference, so a missing kind needs a string that outlives the call.
    // Show throws for such a kind afterwards.
    static const std::string none;
    const auto found = _bundleDict.find(type);
    return found == _bundleDict.end() ? none : found->second.offerDescription;
}

// Counts refused calls across all throttled kinds together. With a limit of 2 and a count of 0,
// two calls are refused while the count goes to 1 and 2; the third passes and resets it, so one
// call in three gets through.
bool GenericOfferController::PassesThrottle() {
    const int limit = framework::PublisherExtension::GetRemoteInt(RemoteKeys::GenericOfferShowPerPlayedLevelCount, 0);
    if (_shownOfferCount < limit) {
        ++_shownOfferCount;
        return false;
    }
    // Reset before a popup is opened, so an offer that then fails to open has still used its turn.
    _shownOfferCount = 0;
    return true;
}

GenericOfferController::Settings GenericOfferController::ReadSettings(GenericOfferTypes type, bool isRewarded,
                                                                      int amount) {
    // The caller's defaults go in first, and each remote value replaces its own field only, so one
    // missing value does not discard the other.
    Settings settings{isRewarded, amount};
    const auto values = framework::GeneralHelper::SetRemoteVariables(SettingsKey(type), 2, "");
    // A remote number that is not finite is refused, and the default stays.
    if (const auto first = values.find(0); first != values.end() && std::isfinite(first->second))
        settings.isRewarded = framework::GeneralHelper::ConvertToBool(first->second);
    // The fraction is cut off toward zero before the conversion to int: 2.9 gives 2 and -2.9 gives
    // -2.
    if (const auto second = values.find(1); second != values.end() && std::isfinite(second->second))
        settings.amount = engine::Saturate<int>(std::trunc(second->second));
    return settings;
}

SpecialOfferPopup* GenericOfferController::Show(GenericOfferTypes type, const Settings& settings,
                                                std::string description, std::function<void()> grant,
                                                std::string_view reportName) {
    // Finished offers are freed here, on the next Show, and not at the moment they close. An offer
    // whose popup is still open has to stay, because the popup was given a reference to it.
    std::erase_if(_openOffers, [](const auto& open) { return !open.first || !open.first->IsOpen(); });
    const auto bundle = _bundleDict.find(type);
    if (bundle == _bundleDict.end())
        throw std::logic_error(fmt::format("Generic offer kind {} has no bundle.", static_cast<int>(type)));
    PopupManager* popups = PopupManager::Instance.Get();
    if (!popups) return nullptr;
    // The report name is copied into a string, because the closure outlives this call and a view
    // might not. The reward is granted before the claim is reported.
    auto claim = [grant = std::move(grant), report = std::string(reportName)] {
        grant();
        framework::PublisherEvents::HalvexEvent(framework::GenericEventKeys::GenericOfferClaimed,
                                                framework::HalvexParams::New().Set("offer", report));
    };
    auto offer = std::make_unique<GenericOffer>(bundle->second.offerName, bundle->second.offerSprite, std::move(claim),
                                                settings.isRewarded);
    // If no popup opens, the offer is still owned by the local pointer and is freed on return.
    SpecialOfferPopup* popup = popups->OpenOfferPopupCentered2(*offer);
    if (!popup) return nullptr;
    if (popup->CurrentCard) popup->CurrentCard->ChangeDescription(description);
    // Moving the unique_ptr changes the owner but not the offer's address, so the popup's
    // reference stays valid.
    _openOffers.emplace_back(popup, std::move(offer));
    return popup;
}

void GenericOfferController::OfferStartWithScore(int targetValue) {
    if (!PassesThrottle()) return;
    // This is the one kind that defaults to a rewarded offer; the others pass false. A remote
    // setting can change either default.
    const Settings settings = ReadSettings(GenericOfferTypes::StartWithScore, true, targetValue);
    Show(
        GenericOfferTypes::StartWithScore, settings,
        fmt::format("{}{}", DescriptionOf(GenericOfferTypes::StartWithScore), settings.amount),
        [value = settings.amount] {
            PopupManager* popups = PopupManager::Instance.Get();
            // Looked up when the offer is claimed, not when it is shown, so a special offer that
            // is gone by then is skipped.
            if (OneTimeSpecialOffer* special = popups ? popups->oneTimeSpecialOffer.Get() : nullptr) {
                special->Trigger(value);
                special->ClosePopup();
            }
        },
        "start_with_score");
}

void GenericOfferController::OfferStartUpgradeLevelValue(int targetValue) {
    // No throttle here: each call tries to show the offer and leaves the shared count as it is.
    const Settings settings = ReadSettings(GenericOfferTypes::StartUpgradeLevel, false, targetValue);
    // An amount of 2 gives the text "+2" followed by the bundle's description.
    Show(
        GenericOfferTypes::StartUpgradeLevel, settings,
        fmt::format("+{}{}", settings.amount, DescriptionOf(GenericOfferTypes::StartUpgradeLevel)),
        [value = settings.amount] {
            if (auto* panel = framework::Singleton::Get<StartUpgradeManager>()) panel->InstantUpgradeScoreLevel(value);
        },
        "start_upgrade_level_value");
}

void GenericOfferController::OfferStartUpgradeIncomeValue(int targetValue) {
    // A refusal here counts toward the same limit as those of the score, shield and power offers.
    if (!PassesThrottle()) return;
    const Settings settings = ReadSettings(GenericOfferTypes::StartUpgradeIncome, false, targetValue);
    // The text and the grant both use settings.amount, not targetValue, so a remote override
    // changes what is promised and what is given alike.
    Show(
        GenericOfferTypes::StartUpgradeIncome, settings,
        fmt::format("+{}{}", settings.amount, DescriptionOf(GenericOfferTypes::StartUpgradeIncome)),
        [value = settings.amount] {
            if (auto* panel = framework::Singleton::Get<StartUpgradeManager>()) panel->InstantUpgradeIncome(value);
        },
        "start_upgrade_income_value");
}

void GenericOfferController::OfferEndUpgradeShieldValue(int targetValue) {
    if (!PassesThrottle()) return;
    // The shield and power offers take the same route through UpgradeThroughOfferChoice and differ
    // in the bundle, the settings key, the StartTypes value and the report name.
    const Settings settings = ReadSettings(GenericOfferTypes::EndUpgradeShield, false, targetValue);
    Show(
        GenericOfferTypes::EndUpgradeShield, settings,
        fmt::format("+{}{}", settings.amount, DescriptionOf(GenericOfferTypes::EndUpgradeShield)),
        [value = settings.amount] { UpgradeThroughOfferChoice(StartTypes::Shield, value); },
        "end_upgrade_shield_value");
}

void GenericOfferController::OfferEndUpgradePowerValue(int targetValue) {
    if (!PassesThrottle()) return;
    const Settings settings = ReadSettings(GenericOfferTypes::EndUpgradePower, false, targetValue);
    Show(
        GenericOfferTypes::EndUpgradePower, settings,
        fmt::format("+{}{}", settings.amount, DescriptionOf(GenericOfferTypes::EndUpgradePower)),
        [value = settings.amount] { UpgradeThroughOfferChoice(StartTypes::Power, value); }, "end_upgrade_power_value");
}

SpecialOfferPopup* GenericOfferController::OfferBonusFinished(int targetValue, int multiplier) {
    // Here the settings' amount is the multiplier, so a remote value replaces the multiplier and
    // not targetValue.
    const Settings settings = ReadSettings(GenericOfferTypes::BonusFinished, false, multiplier);
    // The bonus is only what comes on top of targetValue: 200 at 3X gives 600 - 200 = 400. A
    // multiplier of 1 gives 0, and a smaller one would turn a positive score negative, so the
    // result is held at 0.
    const int bonus =
        std::max(0, engine::SaturatingSubtract(engine::SaturatingMultiply(targetValue, settings.amount), targetValue));
    // The description shows targetValue itself, while the claim adds the bonus worked out above.
    SpecialOfferPopup* popup = Show(
        GenericOfferTypes::BonusFinished, settings,
        fmt::format("{}{}$", DescriptionOf(GenericOfferTypes::BonusFinished), targetValue),
        [bonus] {
            if (framework::GameManager* game = Game(); game && game->scoreManager)
                game->scoreManager->IncreaseScore(bonus);
        },
        "bonus_finished_claim");
    if (popup && popup->CurrentCard) {
        const std::string claim = fmt::format("Claim {}X", settings.amount);
        // Either button may be absent, so each is checked. Both get the same label, such as "Claim
        // 3X", built from the multiplier after any remote override.
        if (popup->CurrentCard->rewardedButton) popup->CurrentCard->rewardedButton->ChangeButtonText(claim);
        if (popup->CurrentCard->directButton) popup->CurrentCard->directButton->ChangeButtonText(claim);
    }
    return popup;
}

namespace {

const engine::Requires<GenericOfferController> genericOfferControllerNeeds([](const GenericOfferController& offers,
                                                                              engine::RequiredFields& field) {
    // Passes a condition instead of a reference, so an empty list counts as a field that was not
    // set.
    field("offerBundleList", !offers.offerBundleList.empty());
});

}  // namespace

}  // namespace metagame
