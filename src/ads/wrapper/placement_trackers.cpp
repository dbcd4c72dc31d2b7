/*
 * Moves a placement tracker through the steps of one advertisement. RefreshAd makes a tracker with
 * a new id, and the step methods then write its fields in place, mostly through the shared Step
 * helper, which logs the tracker and for some steps also fires an analytics event. Load results,
 * shows and impressions are only logged; taps, show calls, failed shows, closes and skips are
 * fired. Fields persist between steps, so an event carries what earlier steps left in the tracker.
 */
#include "ads/wrapper/placement_trackers.h"

#include "engine/core/crypto.h"
#include "publisher/core/tundrel_log.h"
#include "publisher/events/tundrel.h"
#include "publisher/session/monitoring.h"

namespace ads {
namespace {

constexpr std::string_view InterstitialTag = "PentraxInterstitialAd";
constexpr std::string_view RewardedTag = "PentraxRewardedAd";

// Looked up anew for each event, so an event carries the level that is current when it fires, not
// the one at the request.
const publisher::TundrelLevel& CurrentLevel() {
    return publisher::MonitoringUtils::GetInstance().GetCurrentLevel();
}

// A template because the two trackers share field names but no base type. Event type and result
// are written first, since both the log line and Fire read them from the tracker.
template <class Tracker>
void Step(Tracker& ad, std::string_view eventType, int result, std::string_view tag, bool fires) {
    ad._eventType = std::string(eventType);
    ad._result = result;
    publisher::TundrelLog::Log(tag, ad.ToString());
    if (fires) ad.Fire();
}

}  // namespace

// The enumerator's number is the index into the table, so both must keep the same order and
// length: LevelComplete is 1 and gives "level_complete". A new source needs its name at the same
// position.
std::string GetEnumMemberValue(PentraxInterstitialAd::InterstitialAdSource source) {
    static constexpr std::string_view names[] = {"in_level", "level_complete", "level_fail", "restart",
                                                 "in_meta",  "in_side_loop",   "other"};
    return std::string(names[static_cast<int>(source)]);
}

std::string GetEnumMemberValue(PentraxRewardedAd::RewardedAdCategory category) {
    static constexpr std::string_view names[] = {"upgrade", "cosmetic", "booster", "income",
                                                 "gotcha",  "level",    "other"};
    return std::string(names[static_cast<int>(category)]);
}

std::string GetEnumMemberValue(PentraxRewardedAd::RewardedAdSource source) {
    static constexpr std::string_view names[] = {"normal_level", "shop",       "special_level", "meta",
                                                 "iap_store",    "live_event", "other"};
    return std::string(names[static_cast<int>(source)]);
}

// Parts are joined unescaped, and an empty one keeps its separator: "c1", "" and "p" give "c1||p".
std::string MediationInfo(const std::string& creativeId, const std::string& networkName, const std::string& placement) {
    return creativeId + "|" + networkName + "|" + placement;
}

PentraxInterstitialAd PentraxInterstitialAd::RefreshAd() {
    publisher::TundrelLog::Log(InterstitialTag, "RefreshAd");
    PentraxInterstitialAd ad;
    ad.adUuid = NewUlid();
    return ad;
}

void PentraxInterstitialAd::ShowCalled(PentraxInterstitialAd& ad, const std::string& source) {
    ad._source = source;
    // The result is passed back unchanged: a fresh tracker fires with -1, one whose load failed
    // with 1.
    Step(ad, InterstitialAdEventType::TypeShowCalled, ad._result, InterstitialTag, true);
}

// Leaves event type and result alone. The mediation info reaches the events through Fire, but
// ToString leaves it out, so the log line does not show it.
void PentraxInterstitialAd::VideoAdReady(PentraxInterstitialAd& ad, const std::string& mediationInfo) {
    ad.mediation_info = mediationInfo;
    publisher::TundrelLog::Log(InterstitialTag, ad.ToString());
}

// Only logged, yet the result stays in the tracker until a later step overwrites it.
void PentraxInterstitialAd::VideoFailedToLoad(PentraxInterstitialAd& ad) {
    ad._result = LoadFailed;
    publisher::TundrelLog::Log(InterstitialTag, ad.ToString());
}

// Not fired, because ShowCalled has already sent this event type; firing here would send it twice
// for one show.
void PentraxInterstitialAd::VideoShown(PentraxInterstitialAd& ad) {
    Step(ad, InterstitialAdEventType::TypeShowCalled, Success, InterstitialTag, false);
}

void PentraxInterstitialAd::VideoFailedToPlay(PentraxInterstitialAd& ad) {
    Step(ad, InterstitialAdEventType::ShowFailed, ShowFailed, InterstitialTag, true);
}

void PentraxInterstitialAd::VideoClosed(PentraxInterstitialAd& ad) {
    Step(ad, InterstitialAdEventType::Closed, Success, InterstitialTag, true);
}

void PentraxInterstitialAd::Impression(PentraxInterstitialAd& ad) {
    Step(ad, InterstitialAdEventType::TypeImpression, Success, InterstitialTag, false);
}

std::string PentraxInterstitialAd::ToString() const {
    return fmt::format("_source: {}, adUuid: {}, _eventType: {}, _result: {}", _source, adUuid, _eventType, _result);
}

void PentraxInterstitialAd::Fire() const {
    publisher::Tundrel::InterstitialEvent(_eventType, CurrentLevel(), _source, adUuid, _result, mediation_info);
}

PentraxRewardedAd PentraxRewardedAd::RefreshAd() {
    publisher::TundrelLog::Log(RewardedTag, "RefreshAd");
    PentraxRewardedAd ad;
    ad.adUuid = NewUlid();
    return ad;
}

// Fills in the placement before Step, because the tap event fired there already carries category,
// source and item.
void PentraxRewardedAd::ShowTapped(PentraxRewardedAd& ad, const std::string& category, const std::string& source,
                                   const std::string& item) {
    ad._category = category;
    ad._source = source;
    ad._item = item;
    Step(ad, RewardedAdEventType::Tapped, ad._result, RewardedTag, true);
}

// The mediation info arrives only with this step, so a tap fired earlier on a fresh tracker goes
// out with it empty.
void PentraxRewardedAd::VideoShown(PentraxRewardedAd& ad, const std::string& mediationInfo) {
    ad.mediation_info = mediationInfo;
    Step(ad, RewardedAdEventType::Tapped, Success, RewardedTag, false);
}

void PentraxRewardedAd::VideoFailedToPlay(PentraxRewardedAd& ad) {
    Step(ad, RewardedAdEventType::ShowFailed, ShowFailed, RewardedTag, true);
}

void PentraxRewardedAd::VideoSkipped(PentraxRewardedAd& ad) {
    Step(ad, RewardedAdEventType::Skipped, Success, RewardedTag, true);
}

void PentraxRewardedAd::Impression(PentraxRewardedAd& ad) {
    Step(ad, RewardedAdEventType::TypeImpression, Success, RewardedTag, false);
}

std::string PentraxRewardedAd::ToString() const {
    return fmt::format("_category: {}, _source: {}, _item: {}, adUuid: {}, _eventType: {}, _result: {}", _category,
                       _source, _item, adUuid, _eventType, _result);
}

void PentraxRewardedAd::Fire() const {
    publisher::Tundrel::RewardedEvent(_eventType, CurrentLevel(), _category, _source, _item, adUuid, _result,
                                      mediation_info);
}

}  // namespace ads
