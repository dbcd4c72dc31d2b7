#include "publisher/liveops/offer_request.h"

#include "publisher/core/tundrel_core.h"
#include "publisher/core/utils.h"
#include "publisher/events/metadata_utils.h"

namespace publisher {

OfferMetaData::Builder::Builder() {
    const MetaDataUtils& counters = MetaDataUtils::GetInstance();
    if (TundrelCore* core = TundrelCore::Instance()) {
        _data.FillBaseData(core->GetCurrentSession().GetSessionID());
        _data.session_stats.playtime = Utils::Timestamp() - core->GetCurrentSession().start_time;
        _data.total_stats.playtime = core->timeSpend + _data.session_stats.playtime;
    }
    _data.level = {counters.GetCurrentLevel(),         counters.GetLastLevel(),      counters.GetLastLevelState(),
                   counters.GetLastXLevelsFailCount(), counters.GetCurrentLevelId(), counters.GetLastLevelId()};
    _data.total_stats.interstitial_count = counters.GetTotalInterstitialCount();
    _data.total_stats.rewarded_count = counters.GetTotalRewardedCount();
    _data.total_stats.level_start_count = counters.GetLevelStartCount();
    _data.total_stats.level_complete_count = counters.GetLevelCompleteCount();
    _data.total_stats.session_count = counters.GetTotalSessionCount();
    _data.total_stats.ad_ltv = counters.GetTotalAdLtv();
    _data.session_stats.interstitial_count = counters.GetSessionInterstitialCount();
    _data.session_stats.rewarded_count = counters.GetSessionRewardedCount();
    _data.session_stats.level_start_count = counters.GetSessionLevelStartCount();
    _data.session_stats.level_complete_count = counters.GetSessionLevelCompleteCount();
    _data.session_stats.session_count = counters.GetDailySessionCount();
    _data.session_stats.ad_ltv = counters.GetSessionAdLtv();
    _data.session_stats.fail_count = counters.GetSessionLevelFailCount();
    _data.session_stats.recurring_fail_count = counters.GetSessionLevelRecurringFailCount();
}

OfferMetaData::Builder& OfferMetaData::Builder::SetCurrencyAmount(CurrencyAmount amount) {
    _data.currency_amount = amount;
    return *this;
}

OfferMetaData::Builder& OfferMetaData::Builder::AddInventoryItem(InventoryItem item) {
    _data.inventory_items.push_back(std::move(item));
    return *this;
}

OfferMetaData::Builder& OfferMetaData::Builder::SetTriggerPoint(std::string triggerPoint) {
    _data.trigger_point = std::move(triggerPoint);
    return *this;
}

}  // namespace publisher
