/*
 * Gathers the player's context for an offer request in two steps. The builder copies the stored
 * counters and the offer history when it is constructed, and the game adds its own values through
 * chained setters. `For` then copies that context, adds the purchased offers and, when there is a
 * core, the session's common fields and play times worked out at that moment, so a context built
 * earlier still reports current play times.
 */
#include "publisher/liveops/offer_request.h"

#include "publisher/core/tundrel_core.h"
#include "publisher/core/utils.h"
#include "publisher/events/metadata_utils.h"

namespace publisher {

OfferMetaData::Builder::Builder() {
    const MetaDataUtils& counters = MetaDataUtils::GetInstance();
    // Filled by position, so the order must follow the members of `OfferLevelStats`; the fourth
    // value lands in `status`.
    _data.level = {counters.GetCurrentLevel(),         counters.GetLastLevel(),      counters.GetLastLevelState(),
                   counters.GetLastXLevelsFailCount(), counters.GetCurrentLevelId(), counters.GetLastLevelId()};
    OfferTotalStats& total = _data.total_stats;
    total.interstitial_count = counters.GetTotalInterstitialCount();
    total.rewarded_count = counters.GetTotalRewardedCount();
    total.level_start_count = counters.GetLevelStartCount();
    total.level_complete_count = counters.GetLevelCompleteCount();
    total.session_count = counters.GetTotalSessionCount();
    total.ad_ltv = counters.GetTotalAdLtv();
    OfferSessionStats& session = _data.session_stats;
    session.interstitial_count = counters.GetSessionInterstitialCount();
    session.rewarded_count = counters.GetSessionRewardedCount();
    session.level_start_count = counters.GetSessionLevelStartCount();
    session.level_complete_count = counters.GetSessionLevelCompleteCount();
    session.daily_session_count = counters.GetDailySessionCount();
    session.ad_ltv = counters.GetSessionAdLtv();
    session.fail_count = counters.GetSessionLevelFailCount();
    session.recurring_fail_count = counters.GetSessionLevelRecurringFailCount();
    const OfferHistory& history = OfferHistory::GetInstance();
    _data.offers = history.GetOfferList();
    session.list_of_offers = history.GetSessionOfferList();
    _data.first_offer_timestamps = history.GetFirstOfferTimestamps();
    _data.offer_counts = history.GetOfferCounts();
}

OfferMetaData::Builder& OfferMetaData::Builder::SetCurrencyAmount(CurrencyAmount amount) {
    _data.currency_amount = amount;
    return *this;
}

OfferMetaData::Builder& OfferMetaData::Builder::AddInventoryItem(InventoryItem item) {
    // Appends without looking for the same name, so an item added twice is listed twice.
    _data.inventory_items.push_back(std::move(item));
    return *this;
}

OfferMetaData::Builder& OfferMetaData::Builder::SetCurrencyTransactionAmounts(float total, float session) {
    _data.total_stats.currency_transaction_amount = total;
    _data.session_stats.currency_transaction_amount = session;
    return *this;
}

OfferMetaData::Builder& OfferMetaData::Builder::SetSpecialLevelCounts(SpecialLevelCounts total,
                                                                      SpecialLevelCounts session) {
    _data.total_stats.special = total;
    _data.session_stats.special = session;
    return *this;
}

OfferMetaData::Builder& OfferMetaData::Builder::SetTriggerPoint(std::string triggerPoint) {
    _data.trigger_point = std::move(triggerPoint);
    return *this;
}

OfferMetaDataRequest OfferMetaDataRequest::For(const OfferMetaData& offerMetaData) {
    OfferMetaDataRequest request;
    request.meta = offerMetaData;
    request.purchased_offers = OfferHistory::GetInstance().GetPurchasedOffers();
    // Works on the copy in `request`, so the caller's context keeps its play times. With no core
    // they stay as passed in, which is 0 from a fresh builder.
    if (TundrelCore* core = TundrelCore::Instance()) {
        const SessionData& session = core->GetCurrentSession();
        request.FillBaseData(session.GetSessionID());
        request.meta.session_stats.playtime = Utils::Timestamp() - session.start_time;
        // The session's share is set first because the total builds on it: 600000 in `timeSpend`
        // and a session of 30000 give 630000.
        request.meta.total_stats.playtime = core->timeSpend + request.meta.session_stats.playtime;
    }
    return request;
}

}  // namespace publisher
