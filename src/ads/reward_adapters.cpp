/*
 * Connects rewarded advertisements to the offers, cards, store and scene objects that ask for
 * them. A request goes to AdsManager with a reward object, or is granted directly when there is no
 * manager; the result comes back through that object's methods. The adapters hold engine
 * references and test them first, because the popup or card may be gone by the time the video
 * ends.
 */
#include "ads/reward_adapters.h"

#include "ads/ads_manager.h"
#include "gameplay/upgrades/upgrade_values.h"
#include "metagame/cards/card_base.h"
#include "metagame/popups/mini_offer_popup.h"

namespace ads {

using metagame::RewardedPopupButtonPurchaseType;

void PlayRewardedOrGrant(std::shared_ptr<IAdReward> reward) {
    // Needed for the direct grant below, which dereferences the reward; it also keeps an empty
    // request from replacing the manager's current one.
    if (!reward) return;
    if (AdsManager* manager = AdsManager::Instance())
        manager->PlayRewardedAd(std::move(reward));
    else
        reward->OnReward();
}

MiniOfferAdReward::MiniOfferAdReward(metagame::MiniOfferPopup& offer) : _offer(offer) {}

void MiniOfferAdReward::OnReward() {
    if (!_offer) return;
    if (_offer->rewardedPopupButtonPurchaseType == RewardedPopupButtonPurchaseType::Multiple)
        _offer->OnUnlockRewardedFinished();
    else
        _offer->OnRewardedFinished();
}

void MiniOfferAdReward::OnRewardFailed() {
    if (!_offer) return;
    if (_offer->rewardedPopupButtonPurchaseType == RewardedPopupButtonPurchaseType::Multiple)
        _offer->OnUnlockRewardFailed();
    else
        _offer->OnRewardedFailed();
}

std::string MiniOfferAdReward::GetRewardName() const {
    const metagame::IPopupOffer* offer = _offer ? _offer->CurrentPopupOffer : nullptr;
    // Without a popup or a current offer the name is the bare prefix "RW_".
    return "RW_" + (offer ? offer->GetOfferName() : std::string());
}

OfferCardAdReward::OfferCardAdReward(metagame::CardBase& card) : _myCard(card) {}

void OfferCardAdReward::OnReward() {
    if (!_myCard) return;
    if (_myCard->rewardedPopupButtonPurchaseType == RewardedPopupButtonPurchaseType::Multiple)
        _myCard->OnUnlockRewardedFinished();
    else
        _myCard->OnRewardedFinished();
}

void OfferCardAdReward::OnRewardFailed() {
    if (!_myCard) return;
    if (_myCard->rewardedPopupButtonPurchaseType == RewardedPopupButtonPurchaseType::Multiple)
        _myCard->OnUnlockRewardFailed();
    else
        _myCard->OnRewardedFailed();
}

std::string OfferCardAdReward::GetRewardName() const {
    return _myCard ? _myCard->GetCardName() : std::string();
}

void StoreAdReward::OnReward() {
    if (OnRewardedSuccess.HasSubscribers()) OnRewardedSuccess.Raise();
    // Dropping the subscribers is what makes the success single: a second report finds nobody to
    // tell. It also drops a handler added while the event was being raised.
    OnRewardedSuccess.Clear();
}

void ObjectOpenerAdReward::CheckAd() {
    if (AdsManager* manager = AdsManager::Instance())
        manager->PlayRewardedAd(std::make_shared<ComponentAdReward<ObjectOpenerAdReward>>(*this));
    else
        Build();
}

// The order matters: completion handlers run before any object changes, and hiding follows
// showing, so an object in both lists ends up hidden. Empty entries are skipped.
void ObjectOpenerAdReward::Build() {
    OnComplete.Raise();
    for (const auto& object : openOnPurchase)
        if (object) object->SetActive(true);
    for (const auto& object : closeOnPurchase)
        if (object) object->SetActive(false);
    // Success needs destroyOnPurchase as well; a failure or a skip removes the object regardless
    // of it. dontDestroyObject prevents removal in all three cases.
    if (destroyOnPurchase && !dontDestroyObject) Object().Destroy();
}

void ObjectOpenerAdReward::OnRewardFailed() {
    OnFailed.Raise();
    if (!dontDestroyObject) Object().Destroy();
}

void ObjectOpenerAdReward::OnRewardSkipped() {
    OnSkipped.Raise();
    if (!dontDestroyObject) Object().Destroy();
}

void ReviveController::OnCreate() {
    // Without a button set in the scene nothing is bound, and OnButtonPressed has to be called
    // from elsewhere.
    if (reviveButton) reviveButton->OnClick.Subscribe(this, &ReviveController::OnButtonPressed);
}

void ReviveController::OnButtonPressed() {
    if (AdsManager* manager = AdsManager::Instance())
        manager->PlayRewardedAd(std::make_shared<ComponentAdReward<ReviveController>>(*this));
    else
        OnReward();
}

// Reached through the wrapper after a watched video, or straight from the button when there is no
// manager; without subscribers it does nothing.
void ReviveController::OnReward() {
    auto& revive = gameplay::UpgradeValues::OnReviveAction();
    if (revive.HasSubscribers()) revive.Raise();
}

}  // namespace ads
