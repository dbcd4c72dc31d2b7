#pragma once

#include "engine/core/json.h"
#include "publisher/events/offer_history.h"
#include "publisher/liveops/offer_records.h"
#include "publisher/requests/base_data.h"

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
    std::string state;
    std::string status;  ///< The results of the last ten levels, 'W' or 'F' each.
    std::string current_id, last_id;

    void Fields(JsonFields& field) {
        field("current", current)("last_played", last_played)("state", state)("status", status)(
            "current_id", current_id)("last_id", last_id);
    }
};

/// Levels of the game's special kinds, which only the game tells apart.
struct SpecialLevelCounts {
    int boss_level_started_count = 0, boss_level_completed_count = 0;
    int challenge_level_started_count = 0, challenge_level_completed_count = 0;

    void Fields(JsonFields& field) {
        field("boss_level_started_count", boss_level_started_count)("boss_level_completed_count",
                                                                    boss_level_completed_count)(
            "challenge_level_started_count", challenge_level_started_count)("challenge_level_completed_count",
                                                                            challenge_level_completed_count);
    }
};

/// What the total and the session stats both count.
struct OfferStats {
    int interstitial_count = 0, rewarded_count = 0;
    std::int64_t playtime = 0;  ///< Milliseconds.
    int level_start_count = 0, level_complete_count = 0;
    float ad_ltv = 0, currency_transaction_amount = 0;
    SpecialLevelCounts special;

    void Fields(JsonFields& field) {
        field("interstitial_count", interstitial_count)("rewarded_count", rewarded_count)("playtime", playtime)(
            "level_start_count", level_start_count)("level_complete_count", level_complete_count)("ad_ltv", ad_ltv)(
            "currency_transaction_amount", currency_transaction_amount);
        special.Fields(field);
    }
};

/// Since the install; the play time includes this session's.
struct OfferTotalStats : OfferStats {
    int session_count = 0;

    void Fields(JsonFields& field) {
        OfferStats::Fields(field);
        field("session_count", session_count);
    }
};

/// Since the session started.
struct OfferSessionStats : OfferStats {
    int daily_session_count = 0;
    std::vector<Json> list_of_offers;  ///< The offers shown in this process, oldest first.
    int fail_count = 0, recurring_fail_count = 0;

    void Fields(JsonFields& field) {
        OfferStats::Fields(field);
        field("daily_session_count", daily_session_count)("list_of_offers", list_of_offers)("fail_count", fail_count)(
            "recurring_fail_count", recurring_fail_count);
    }
};

/// The player's context for the offer request: the SDK's counters and offer history, and what only the game knows.
struct OfferMetaData {
    OfferLevelStats level;
    OfferTotalStats total_stats;
    OfferSessionStats session_stats;
    std::vector<Json> offers;  ///< The last offers shown, all time, oldest first.
    std::vector<InventoryItem> inventory_items;
    CurrencyAmount currency_amount;
    std::string trigger_point;
    std::vector<FirstOfferTimestamp> first_offer_timestamps;
    std::vector<OfferCounts> offer_counts;

    void Fields(JsonFields& field) {
        field("level", level)("total_stats", total_stats)("offers", offers)("inventory_items", inventory_items)(
            "currency_amount", currency_amount)("session_stats", session_stats)("trigger_point", trigger_point)(
            "first_offer_timestamps", first_offer_timestamps)("offer_counts", offer_counts);
    }

    class Builder;
};

/// Filled from the stored counters and offer history; the builder sets the rest.
class OfferMetaData::Builder {
public:
    Builder();
    Builder& SetCurrencyAmount(CurrencyAmount amount);
    Builder& AddInventoryItem(InventoryItem item);
    Builder& SetCurrencyTransactionAmounts(float total, float session);
    Builder& SetSpecialLevelCounts(SpecialLevelCounts total, SpecialLevelCounts session);
    Builder& SetTriggerPoint(std::string triggerPoint);
    OfferMetaData Build() const { return _data; }

private:
    OfferMetaData _data;
};

/// The offer request's body: the common fields of the session, the player's context with its play times as of now,
/// and the offers bought.
struct OfferMetaDataRequest : BaseData {
    OfferMetaData meta;
    std::vector<std::string> purchased_offers;

    void Fields(JsonFields& field) {
        BaseData::Fields(field);
        meta.Fields(field);
        field("purchased_offers", purchased_offers);
    }

    /// For the core's current session; without a core only the context and the purchases.
    static OfferMetaDataRequest For(const OfferMetaData& offerMetaData);
};

}  // namespace publisher
