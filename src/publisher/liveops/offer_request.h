#pragma once

#include "publisher/liveops/offer_records.h"

#include <cstdint>
#include <string>
#include <vector>

namespace publisher {

struct CurrencyAmount {
    int health = 0, coin = 0, booster = 0;

    void Fields(JsonFields& field) { field("health", health)("coin", coin)("booster", booster); }
};

struct InventoryItem {
    std::string name;
    int amount = 0, max_amount = 0;

    void Fields(JsonFields& field) { field("name", name)("amount", amount)("max_amount", max_amount); }
};

struct OfferLevelStats {
    int current = 0, last_played = 0;
    std::string state, status, current_id, last_id;

    void Fields(JsonFields& field) {
        field("current", current)("last_played", last_played)("state", state)("status", status)(
            "current_id", current_id)("last_id", last_id);
    }
};

struct OfferStats {
    int interstitial_count = 0, rewarded_count = 0;
    std::int64_t playtime = 0;  ///< Milliseconds.
    int level_start_count = 0, level_complete_count = 0, session_count = 0;
    float ad_ltv = 0, currency_transaction_amount = 0;
    int fail_count = 0, recurring_fail_count = 0;

    void Fields(JsonFields& field) {
        field("interstitial_count", interstitial_count)("rewarded_count", rewarded_count)("playtime", playtime)(
            "level_start_count", level_start_count)("level_complete_count", level_complete_count)(
            "session_count", session_count)("ad_ltv", ad_ltv)("currency_transaction_amount",
                                                              currency_transaction_amount);
        field("fail_count", fail_count)("recurring_fail_count", recurring_fail_count);
    }
};

/// The player's context for the offer request: the SDK's counters, and what only the game knows.
struct OfferMetaData : BaseData {
    OfferLevelStats level;
    OfferStats total_stats, session_stats;
    std::vector<InventoryItem> inventory_items;
    CurrencyAmount currency_amount;
    std::string trigger_point;

    void Fields(JsonFields& field) {
        BaseData::Fields(field);
        field("level", level)("total_stats", total_stats)("session_stats", session_stats)(
            "inventory_items", inventory_items)("currency_amount", currency_amount)("trigger_point", trigger_point);
    }

    class Builder;
};

/// Filled from the stored counters; the builder sets the rest.
class OfferMetaData::Builder {
public:
    Builder();
    Builder& SetCurrencyAmount(CurrencyAmount amount);
    Builder& AddInventoryItem(InventoryItem item);
    Builder& SetTriggerPoint(std::string triggerPoint);
    OfferMetaData Build() const { return _data; }

private:
    OfferMetaData _data;
};

}  // namespace publisher
