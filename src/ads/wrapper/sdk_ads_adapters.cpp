/*
 * Connects the SDK core to the ads side through two small adapters. The loaders create them and
 * hand their ownership to the core, which can then start the ad manager, pass events to the
 * mediation and report revenue to the lifetime value manager.
 */
#include "ads/wrapper/sdk_ads_adapters.h"

#include "ads/wrapper/px_advertisement_manager.h"
#include "publisher/core/tundrel_core.h"
#include "publisher/events/ltv_manager.h"

namespace ads {

void TundrelAdsManager::StartAdManager() {
    PXAdvertisementManager::Instance().InitInternal();
}

void TundrelAdsManager::TrackEvent(const std::string& eventName, const publisher::TextMap& parameters) {
    platform::AdMediation().TrackEvent(eventName, parameters);
}

void PentraxTundrelManager::LogLtv(float usdPrice, bool) {
    publisher::LtvManager::GetInstance().UpdateRevenue(usdPrice);
}

void PentraxTundrelManager::LogIapLtv(float usdPrice) {
    publisher::LtvManager::GetInstance().UpdateIAPRevenue(usdPrice);
}

void TundrelAdsLoad::FirstSceneLoading() {
    // Comes before the core check, so consent answers are kept even when there is no core and the
    // adapter is not registered.
    PXAdvertisementManager::KeepConsentAnswers();
    publisher::TundrelCore* core = publisher::TundrelCore::Instance();
    if (!core) {
        Log::Warning("Tundrel-Ads failed to load due to uninitialized TundrelCore. Check scene loading order.");
        return;
    }
    core->AddAdapters(std::make_unique<TundrelAdsManager>());
}

void PentraxAdsLoad::FirstSceneLoading() {
    publisher::TundrelCore* core = publisher::TundrelCore::Instance();
    if (!core) {
        Log::Warning("PentraxAds failed to load due to uninitialized TundrelCore. Check scene loading order.");
        return;
    }
    core->AddAdapters(std::make_unique<PentraxTundrelManager>());
}

}  // namespace ads
