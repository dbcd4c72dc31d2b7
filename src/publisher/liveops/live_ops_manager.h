#pragma once

#include "engine/engine.h"
#include "publisher/adapters/interfaces.h"
#include "publisher/liveops/live_ops_records.h"
#include "publisher/liveops/offer_asset_manager.h"
#include "publisher/liveops/offer_request.h"
#include "publisher/liveops/offer_screen.h"

#include <functional>
#include <optional>
#include <vector>

namespace publisher {

using namespace engine;

/// The live-ops adapter: at start-up it fetches the offers' artwork into the cache folder, keeps the purchase
/// options and tells the listener when every image is there; later it asks for offers at the game's trigger points.
class TundrelLiveOpsManager final : public ILiveOpsTundrelAdapter {
public:
    static constexpr std::string_view Tag = "LIVEOPS-TUNDREL";

    void RetrieveOfferAssetUrls() override;
    void OfferGenerateRequest(const OfferMetaData& offerMetaData,
                              std::function<void(const std::optional<OfferData>&)> callback) override;
    const std::optional<Offer>& GetCurrentOfferResponse() const override;

    bool isOfferAssetsReady = false;

    /// The listener is told at once when the assets are ready already.
    static void SetOfferListener(IOfferListener* listener);
    static void TriggerLiveOpsReady(bool isReady);
    static IOfferListener* OfferListener();
    /// Asks the live-operations service for an offer at the game's trigger point. The callback gets the offer, or
    /// null on an error; an offer to show opens its screen.
    static void IsOfferEligibleToShow(const OfferMetaData& offerMetaData,
                                      std::function<void(const std::optional<OfferData>&)> callback);

    /// Removes every file and folder in the cache.
    static void DeleteAllAssets();

private:
    void ReceiveAssets(const OfferUiUrls& assets);
    void ReceiveOffer(const Offer& offer, const OfferMetaData& offerMetaData,
                      const std::function<void(const std::optional<OfferData>&)>& callback);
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
