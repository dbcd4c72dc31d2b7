// The facade's entries to the cloud save and the live-ops offers.
#include "engine/core/immortal.h"
#include "publisher/core/tundrel_core.h"
#include "publisher/core/tundrel_log.h"
#include "publisher/events/tundrel.h"
#include "publisher/liveops/live_ops_manager.h"
#include "publisher/storage/storage_manager.h"

namespace publisher {
namespace {

struct OfferEvents {
    engine::Event<> dismissOfferUI;
    engine::Event<> offerClosed;
};

OfferEvents& TheOfferEvents() {
    return engine::Immortal<OfferEvents>();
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

void Tundrel::DismissOfferUI() {
    OnDismissOfferUI().Raise();
}

engine::Event<>& Tundrel::OnDismissOfferUI() {
    return TheOfferEvents().dismissOfferUI;
}

engine::Event<>& Tundrel::OnOfferClosed() {
    return TheOfferEvents().offerClosed;
}

}  // namespace publisher
