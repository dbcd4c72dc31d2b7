#pragma once

#include "publisher/adapters/interfaces.h"

namespace ads {

/// What the SDK core passes to the ads side: the game's level events, as the mediation's custom events.
class TundrelAdsManager final : public publisher::ITundrelAdsAdapter {
public:
    void StartAdManager() override;
    void TrackEvent(const std::string& eventName, const publisher::TextMap& parameters) override;
};

/// Lifetime value reported by the ads side.
class PentraxTundrelManager final : public publisher::IPentraxAdsTundrelAdapter {
public:
    void LogLtv(float usdPrice, bool isCvServiceEnabled) override;
    void LogIapLtv(float usdPrice) override;
};

/// Run once after the first scene has loaded: each registers its adapter with the SDK core, or warns without one.
/// The first also starts keeping the consent answers for the mediation, which starts later.
struct TundrelAdsLoad {
    static void FirstSceneLoading();
};
struct PentraxAdsLoad {
    static void FirstSceneLoading();
};

}  // namespace ads
