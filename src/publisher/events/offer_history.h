#pragma once

#include "engine/core/json.h"

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace publisher {

using engine::Json;
using engine::JsonFields;

struct OfferCounts {
    std::string key;  ///< The offer's name.
    int count = 0;

    void Fields(JsonFields& field) { field("key", key)("count", count); }
};

struct FirstOfferTimestamp {
    std::string key;  ///< The offer's name, "_" and the trigger point.
    std::int64_t timestamp = 0;

    void Fields(JsonFields& field) { field("key", key)("timestamp", timestamp); }
};

/// The live-ops offers shown and bought, kept in the stored settings. An offer is its record as JSON, with at least
/// "offer_name" and "timestamp".
class OfferHistory {
public:
    static constexpr std::size_t MostOffers = 10;
    static constexpr std::string_view LastXOffers = "tundrel_last_X_offers";
    static constexpr std::string_view SessionLastXOffers = "tundrel_session_last_X_offers";
    static constexpr std::string_view OfferCountsKey = "tundrel_offer_counts";
    static constexpr std::string_view FirstOfferTimestampsKey = "tundrel_first_offer_timestamps";
    static constexpr std::string_view PurchasedOffersKey = "tundrel_purchased_offers";

    static OfferHistory& GetInstance();

    /// Reads what is stored; a damaged key keeps its container empty and is logged.
    void InitOffers();
    void AddOffer(const Json& newOffer);
    void IncreaseOfferCount(const std::string& offerName);
    void AddFirstOffer(const Json& offer, const std::string& triggerPoint);
    void AddPurchasedOffer(const std::string& offerName);

    std::vector<Json> GetOfferList() const { return {offerQueue.begin(), offerQueue.end()}; }
    std::vector<Json> GetSessionOfferList() const { return {sessionOfferQueue.begin(), sessionOfferQueue.end()}; }
    std::vector<OfferCounts> GetOfferCounts() const;
    std::vector<FirstOfferTimestamp> GetFirstOfferTimestamps() const;
    const std::vector<std::string>& GetPurchasedOffers() const { return _purchasedOffers; }

    std::deque<Json> offerQueue;
    std::deque<Json> sessionOfferQueue;
    std::map<std::string, FirstOfferTimestamp> firstOfferTimestamps;
    std::map<std::string, OfferCounts> offerCounts;

private:
    OfferHistory();

    std::vector<std::string> _purchasedOffers;
};

}  // namespace publisher
