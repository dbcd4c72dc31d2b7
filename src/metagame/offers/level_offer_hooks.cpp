/*
 * Listens to game state changes and drives the offers around one level. Init prepares a level root
 * once: it opens the start upgrades and the pre-run offer, stores the level-end chain on the level
 * and may draw a generic offer; InGame closes the first two again. The level holds the stored
 * chain, which leads through the costume preview and the end-upgrade choice to the win panel.
 * `_preparedLevel` ties these steps together, so delayed callbacks act on the level that was
 * prepared.
 */
#include "metagame/offers/level_offer_hooks.h"

#include "ads/ads_manager.h"
#include "engine/core/random.h"
#include "engine/scene/required_fields.h"
#include "framework/game/game_manager.h"
#include "framework/helpers/general_helper.h"
#include "framework/registry/singleton.h"
#include "framework/remote/publisher_events.h"
#include "framework/remote/publisher_extension.h"
#include "framework/remote/remote_keys.h"
#include "gameplay/level/level.h"
#include "metagame/offers/generic_offer_controller.h"
#include "metagame/offers/special_offers.h"
#include "metagame/popups/offer_popups.h"
#include "metagame/popups/popup_manager.h"
#include "metagame/upgrades/start_upgrade_button.h"

#include <array>
#include <cmath>

namespace metagame {
namespace {

using framework::GameState;
using framework::PublisherExtension;
using framework::RemoteKeys;
using framework::Singleton;

constexpr int DefaultGenericOfferShowLevel = 3;
constexpr float DefaultGenericOfferShowPercent = 100;
// Cumulative upper bounds for a draw from 0 to 100, not separate shares: each offer owns the span
// above the previous bound, here 20 points.
constexpr std::array<float, 5> DefaultOfferWeights{20, 40, 60, 80, 100};
constexpr int GenericStartScore = 100;
constexpr int GenericUpgradeLevels = 5;
constexpr double EndUpgradeDelay = 1;  ///< Game seconds between the win's save and the end-upgrade choice.

framework::GameManager* Game() {
    return Singleton::Get<framework::GameManager>();
}

int SavedLevelNumber() {
    const framework::GameManager* game = Game();
    return game ? game->Record().levelNumber : 0;
}

OneTimeSpecialOffer* SpecialOffer() {
    PopupManager* popups = PopupManager::Instance.Get();
    return popups ? popups->oneTimeSpecialOffer.Get() : nullptr;
}

}  // namespace

bool LevelOfferHooks::EnableGenericOffer() {
    return PublisherExtension::GetRemoteBool(RemoteKeys::EnableGenericOffer, false);
}

bool LevelOfferHooks::EnableGenericOfferLastLevelCheck() {
    return PublisherExtension::GetRemoteBool(RemoteKeys::GenericOfferEnableLastShownLevelCheck, true);
}

int LevelOfferHooks::GenericOfferShowLevelNumber() {
    return PublisherExtension::GetRemoteInt(RemoteKeys::GenericOfferShowLevelNumber, DefaultGenericOfferShowLevel);
}

float LevelOfferHooks::GenericOfferShowPercent() {
    return PublisherExtension::GetRemoteFloat(RemoteKeys::GenericOfferShowPercent, DefaultGenericOfferShowPercent);
}

void LevelOfferHooks::OnCreate() {
    if (framework::GameStateHandler* state = framework::GameStateHandler::Instance())
        state->OnGameStateChanged.Subscribe(this, &LevelOfferHooks::OnGameStateChanged);
}

void LevelOfferHooks::OnDestroy() {
    if (framework::GameStateHandler* state = framework::GameStateHandler::Instance())
        state->OnGameStateChanged.Unsubscribe(this);
}

// A repeated Init for the same root is ignored, and InGame counts only for a root that was
// prepared.
void LevelOfferHooks::OnGameStateChanged(GameState state) {
    gameplay::Level* level = gameplay::Level::Current();
    if (!level) return;
    if (state == GameState::Init && _preparedLevel.Get() != level)
        PrepareLevel(*level);
    else if (state == GameState::InGame && _preparedLevel.Get() == level)
        StartRun();
}

void LevelOfferHooks::PrepareLevel(gameplay::Level& level) {
    _preparedLevel = level;
    LoadEndUpgrades();
    if (auto* costumeRoot = Singleton::Get<SpecialOfferCostumeRoot>()) costumeRoot->Close();
    Singleton::Remove<SpecialOfferCostumeRoot>();
    if (auto* panel = Singleton::Get<StartUpgradeManager>()) panel->Open();
    CheckAds();
    // The chain captures this component's bare address, so the component must outlive any use of
    // the level's chain.
    level.levelEndChain = [this] { RunLevelEndChain(); };
    OfferGenericRandom(true);
}

void LevelOfferHooks::CheckAds() {
    OneTimeSpecialOffer* offer = SpecialOffer();
    if (!offer) return;
    // Without an ads manager the offer opens at once, and its advertisement's reward is then granted at once.
    ads::AdsManager* manager = ads::AdsManager::Instance();
    if (!manager || manager->IsAdsInit) {
        offer->OpenPopup();
        return;
    }
    // An offer still open from an earlier level is closed while advertisements are not ready.
    // Dropping the old connection keeps a single subscription when several levels are prepared in
    // the meantime.
    offer->ClosePopup();
    _adsInit.Disconnect();
    _adsInit = manager->OnAdsInitAction.Subscribe(this, &LevelOfferHooks::RegisterAdsInit);
}

void LevelOfferHooks::RegisterAdsInit() {
    _adsInit.Disconnect();
    const gameplay::Level* level = _preparedLevel.Get();
    if (!level || level->IsGameStarted()) return;
    if (OneTimeSpecialOffer* offer = SpecialOffer()) offer->OpenPopup();
}

void LevelOfferHooks::StartRun() {
    if (OneTimeSpecialOffer* offer = SpecialOffer()) offer->ClosePopup();
    if (auto* panel = Singleton::Get<StartUpgradeManager>()) panel->Close();
}

void LevelOfferHooks::LoadEndUpgrades() {
    if (_hasLoadedEndUpgrades) return;
    // Set before the popup is looked up, so there is one attempt even when no popup opens.
    _hasLoadedEndUpgrades = true;
    PopupManager* popups = PopupManager::Instance.Get();
    if (OfferChoicePopup* choice = popups ? popups->OpenOfferChoice(false) : nullptr) choice->OnPopupClosed();
}

void LevelOfferHooks::OfferGenericRandom(bool onlyStart) {
    if (!EnableGenericOffer()) return;
    // The record is one behind the level about to be played: a saved 2 gives level 3, which just
    // meets the default threshold of 3.
    const int levelNumber = engine::SaturatingAdd(SavedLevelNumber(), 1);
    if (levelNumber < GenericOfferShowLevelNumber()) return;
    framework::GameManager* game = Game();
    const bool checkLastShown = EnableGenericOfferLastLevelCheck();
    // With 3 stored, level 3 stops here on a replay and level 4 passes.
    if (checkLastShown && game && game->Record().lastGenericOfferShownLevelNumber >= levelNumber) return;
    // At 25 percent a random value of 0.2 becomes 20 and passes, while 0.3 becomes 30 and stops.
    if (engine::Random::Shared().Value() * 100 > GenericOfferShowPercent()) return;
    DecideGenericOfferToShow(onlyStart);
    // Kept in the saved record, so the check still holds for this level after a restart.
    if (checkLastShown && game) {
        game->Record().lastGenericOfferShownLevelNumber = levelNumber;
        game->SaveRecord();
    }
}

void LevelOfferHooks::DecideGenericOfferToShow(bool onlyStart) {
    const float draw = engine::Random::Shared().Value() * 100;
    std::array<float, 5> weights = DefaultOfferWeights;
    const auto remote = framework::GeneralHelper::SetRemoteVariables(RemoteKeys::GenericOfferWeightSettings,
                                                                     static_cast<int>(weights.size()), "");
    // Remote entries replace single bounds and the rest keep their defaults. A position outside 0
    // to 4 would write past the array, and a NaN bound would fail its comparison and pass its span
    // to the next offer.
    for (const auto& [position, value] : remote)
        if (position >= 0 && position < static_cast<int>(weights.size()) && std::isfinite(value))
            weights[static_cast<std::size_t>(position)] = value;
    GenericOfferController* offers = genericOfferController.Get();
    if (!offers) return;
    // The first bound that is not below the draw wins: 35 is past 20 but within 40, so the level
    // upgrade is offered. Without `onlyStart` a draw of 10 also lands there, since the score offer
    // is left out. A draw above the last bound opens nothing.
    if (draw <= weights[0] && onlyStart)
        offers->OfferStartWithScore(GenericStartScore);
    else if (draw <= weights[1])
        offers->OfferStartUpgradeLevelValue(GenericUpgradeLevels);
    else if (draw <= weights[2])
        offers->OfferStartUpgradeIncomeValue(GenericUpgradeLevels);
    else if (draw <= weights[3])
        offers->OfferEndUpgradeShieldValue(GenericUpgradeLevels);
    else if (draw <= weights[4])
        offers->OfferEndUpgradePowerValue(GenericUpgradeLevels);
}

void LevelOfferHooks::RunLevelEndChain() {
    // Read once here, so that the advertisement request after a popup closes carries the same
    // number even if the record has moved on.
    const int levelIndex = SavedLevelNumber();
    PopupBase* popup = checkCostumePreview ? checkCostumePreview() : nullptr;
    if (!popup) {
        // Without a preview the advertisement request goes out at once and the choice follows a
        // second later; with one, both wait for its close and the choice comes first.
        engine::CallAfter(this, EndUpgradeDelay, &LevelOfferHooks::ShowEndGameUpgradePopup);
        framework::PublisherEvents::PlayInterAdOnLevelCompleted(levelIndex);
        return;
    }
    popup->OnClosed.Subscribe(this, [this, levelIndex] {
        ShowEndGameUpgradePopup();
        framework::PublisherEvents::PlayInterAdOnLevelCompleted(levelIndex);
    });
}

void LevelOfferHooks::ShowEndGameUpgradePopup() {
    // This can run after a delay or a popup's close, when the level may be gone; then there is
    // nothing left to show.
    const engine::Ref<gameplay::Level> level = _preparedLevel;
    if (!level) return;
    const bool isDefaultBonus =
        PublisherExtension::GetRemoteBool(RemoteKeys::BonusTypeSwitch, framework::DefaultValueKeys::BonusTypeSwitch);
    PopupManager* popups = PopupManager::Instance.Get();
    if (!isDefaultBonus && popups)
        if (OfferChoicePopup* choice = popups->OpenOfferChoice(false)) {
            // The win panel waits for the choice to close. The captured reference is checked again
            // because the level can go while the popup is open.
            choice->OnClosed.Subscribe(level.Get(), [level] {
                if (level) level->ShowProgressUI();
            });
            return;
        }
    level->ShowProgressUI();
}

namespace {

// Registers both fields as required during static initialisation; the methods above still check
// each for null before using it.
const engine::Requires<LevelOfferHooks> levelOfferHooksNeeds([](const LevelOfferHooks& hooks,
                                                                engine::RequiredFields& field) {
    field("genericOfferController", hooks.genericOfferController);
    field("checkCostumePreview", hooks.checkCostumePreview);
});

}  // namespace

}  // namespace metagame
