#pragma once

#include "engine/engine.h"
#include "publisher/adapters/interfaces.h"
#include "publisher/liveops/live_ops_records.h"

#include <set>
#include <string>
#include <vector>

namespace publisher {

using namespace engine;

/// What the game hears of live-ops offers.
class IOfferListener {
public:
    virtual ~IOfferListener() = default;
    virtual void OnLiveOpsReady() = 0;
};

/// The live-ops adapter: at start-up it fetches the offers' artwork into the cache folder, keeps the purchase
/// options and tells the listener when every image is there.
class TundrelLiveOpsManager final : public ILiveOpsTundrelAdapter {
public:
    static constexpr std::string_view Tag = "LIVEOPS-TUNDREL";

    void RetrieveOfferAssetUrls() override;

    bool isOfferAssetsReady = false;
    /// The image addresses whose files are in the cache.
    std::vector<std::string> offerUrls;
    std::vector<PurchaseOption> purchaseOptions;

    /// The listener is told at once when the assets are ready already.
    static void SetOfferListener(IOfferListener* listener);
    static void TriggerLiveOpsReady(bool isReady);
    /// Removes every file and folder in the cache.
    static void DeleteAllAssets();

private:
    void ReceiveAssets(const OfferUiUrls& assets);
    Task<> AwaitDownloads(Lifetime);

    std::vector<Task<>> _activeDownloads;
    Task<> _request;
    Task<> _readiness;
};

/// Registers the live-ops adapter with the core after the first scene has loaded.
struct TundrelLiveOpsLoad {
    static void FirstSceneLoading();
};

}  // namespace publisher
