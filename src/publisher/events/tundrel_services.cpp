// The facade's entries to the cloud save and the live-ops offers.
#include "engine/core/immortal.h"
#include "publisher/core/tundrel_core.h"
#include "publisher/core/tundrel_log.h"
#include "publisher/events/offer_history.h"
#include "publisher/events/tundrel.h"
#include "publisher/liveops/live_ops_manager.h"
#include "publisher/session/monitoring.h"
#include "publisher/storage/storage_manager.h"

namespace publisher {
namespace {

// Both events live in one struct because `Immortal` is asked for by type alone: two separate
// requests for an `engine::Event<>` would name the same object, and a dismissal would then also
// count as a closing.
struct OfferEvents {
    engine::Event<> dismissOfferUI;
    engine::Event<> offerClosed;
};

OfferEvents& TheOfferEvents() {
    return engine::Immortal<OfferEvents>();
}

/// The offer the live-ops adapter keeps; none without the adapter or an offer.
const Offer* CurrentOffer() {
    // The pointer returned leads into the adapter's own optional, which the next kept offer
    // overwrites, so callers use it at once and do not store it. A missing adapter is logged as an
    // error; a missing offer is an ordinary state and passes silently.
    const TundrelCore* core = TundrelCore::Instance();
    if (!core || !core->LiveOpsTundrelAdapter) {
        TundrelLog::LogError("LIVEOPS", "LiveOpsTundrelAdapter is NULL");
        return nullptr;
    }
    const std::optional<Offer>& offer = core->LiveOpsTundrelAdapter->GetCurrentOfferResponse();
    return offer ? &*offer : nullptr;
}

// Builds the parameters the four offer events have in common. Segment and name come from the offer
// passed in, but the option names and the trigger point come from `OfferAssetManager`, so both
// have to describe the same offer. The offer's name serves as a parameter key: an offer "starter"
// kept with trigger point "level_end" adds starter = level_end.
void SendOfferEvent(std::string type, const Offer& offer, const std::string& closeReason) {
    const OfferAssetManager& kept = OfferAssetManager::GetInstance();
    Params params = Params::New().Set("userSegment", offer.segment).Set("iapItemName", kept.shownOptionNames);
    // A nameless offer would put its trigger point under an empty key, so the pair is left out.
    if (!offer.offer_name.empty()) params.Set(offer.offer_name, kept.offerMetaData.trigger_point);
    params.Set("closeReason", closeReason);
    const TundrelLevel& level = MonitoringUtils::GetInstance().GetCurrentLevel();
    Tundrel::Event(std::move(type), level.level, &params, level.original_level);
}

}  // namespace

void Tundrel::LoadStorage(std::unique_ptr<ITundrelStorage> model, bool autoClaim) {
    TundrelLog::Log("STORAGE", "Loading storage data");
    TundrelStorageManager::GetInstance().LoadStorage(std::move(model), autoClaim);
}

void Tundrel::SaveStorage() {
    TundrelLog::Log("STORAGE", "Saving storage data");
    TundrelStorageManager::GetInstance().SaveStorage();
}

std::size_t Tundrel::GetPendingCollectiblesCount() {
    return TundrelStorageManager::GetInstance().GetPendingCollectiblesCount();
}

bool Tundrel::HasPendingCollectibles() {
    return GetPendingCollectiblesCount() > 0;
}

std::vector<CollectibleInfo> Tundrel::GetPendingCollectibles() {
    return TundrelStorageManager::GetInstance().GetPendingCollectibles();
}

void Tundrel::ClaimNextCollectible() {
    TundrelStorageManager::GetInstance().ClaimNextCollectible();
}

void Tundrel::TriggerCollectibleClaimed() {
    OnCollectibleClaimed().Raise();
}

void Tundrel::SetOfferListener(IOfferListener* listener) {
    TundrelLiveOpsManager::SetOfferListener(listener);
}

void Tundrel::IsOfferEligibleToShow(const OfferMetaData& offerMetaData,
                                    std::function<void(const std::optional<OfferData>&)> callback) {
    TundrelLiveOpsManager::IsOfferEligibleToShow(offerMetaData, std::move(callback));
}

// Only raises the event: taking the screen down is up to whoever subscribed through
// `OnDismissOfferUI`, and no analytics event is sent from here.
void Tundrel::DismissOfferUI() {
    OnDismissOfferUI().Raise();
}

engine::Event<>& Tundrel::OnDismissOfferUI() {
    return TheOfferEvents().dismissOfferUI;
}

engine::Event<>& Tundrel::OnOfferClosed() {
    return TheOfferEvents().offerClosed;
}

void Tundrel::TriggerLiveOpsReady(bool isReady) {
    TundrelLiveOpsManager::TriggerLiveOpsReady(isReady);
}

// The listener is optional, and without one the call does nothing. The same holds for the
// dismissed and purchase-requested triggers.
void Tundrel::TriggerOfferShown(const std::vector<PurchaseOption>& options) {
    if (IOfferListener* listener = TundrelLiveOpsManager::OfferListener()) listener->OnLiveOpsOfferShown(options);
}

void Tundrel::TriggerOfferDismissed(const std::vector<PurchaseOption>& options) {
    if (IOfferListener* listener = TundrelLiveOpsManager::OfferListener()) listener->OnLiveOpsOfferDismissed(options);
}

void Tundrel::TriggerOfferPurchaseRequested(const PurchaseOption& option) {
    if (IOfferListener* listener = TundrelLiveOpsManager::OfferListener())
        listener->OnLiveOpsOfferPurchaseRequested(option);
}

// Without a current offer, neither the event nor the history entries are made. One JSON snapshot
// goes to both history calls, and the first-offer entry also gets the trigger point the offer was
// requested with.
void Tundrel::OfferShownEvent() {
    const Offer* offer = CurrentOffer();
    if (!offer) return;
    SendOfferEvent("tundrel_offer_shown", *offer, "");
    const engine::Json record = engine::ToJson(*offer);
    OfferHistory& history = OfferHistory::GetInstance();
    history.AddOffer(record);
    history.AddFirstOffer(record, OfferAssetManager::GetInstance().offerMetaData.trigger_point);
}

// A purchase is recorded by the offer's name alone, where a showing records the whole offer as
// JSON.
void Tundrel::OfferAcceptedEvent() {
    const Offer* offer = CurrentOffer();
    if (!offer) return;
    SendOfferEvent("tundrel_offer_purchased", *offer, "");
    OfferHistory::GetInstance().AddPurchasedOffer(offer->offer_name);
}

void Tundrel::OfferCanceledEvent() {
    if (const Offer* offer = CurrentOffer()) SendOfferEvent("tundrel_offer_canceled", *offer, "");
}

// Passes a close reason on, where the other three events send an empty one. It reports the closing
// and does not raise `OnOfferClosed`.
void Tundrel::OfferClosedEvent(const std::string& closeReason) {
    if (const Offer* offer = CurrentOffer()) SendOfferEvent("tundrel_offer_closed", *offer, closeReason);
}

}  // namespace publisher
