#pragma once

#include "publisher/liveops/live_ops_records.h"
#include "publisher/liveops/offer_request.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace publisher {

/// What the live-operations service last sent: the purchase options and cached artwork of the asset answer, and the
/// offer to show with the context it was asked for. One per process.
struct OfferAssetManager {
    static OfferAssetManager& GetInstance();

    /// Keeps an offer to show and its template fields under "<offer name>_<key>"; entries without a key are skipped.
    void KeepOffer(const Offer& offer, const OfferMetaData& metaData);
    /// The template field of the current offer for a component or button name; none when it is missing.
    std::optional<std::string> TemplateField(const std::string& name) const;

    OfferUIData offerUIData;
    std::map<std::string, std::string, std::less<>> templateFieldsCache;
    std::optional<OfferData> currentOffer;
    OfferMetaData offerMetaData;
    std::optional<Offer> currentOfferResponse;
    std::vector<PurchaseOption> purchaseOptions;
    std::vector<std::string> offerUrls;  ///< The image addresses whose files are in the cache.
    std::string shownOptionNames;        ///< Of the offer on screen, joined by ", ".
};

}  // namespace publisher
