/*
 * Turns calls from the game and the SDK into queued requests, and passes some of them on to the
 * ad, economy and support adapters. Level, ad and custom reports end in QueueEvent, which fills an
 * EventData and hands it to the core's queue; Transaction builds its own record. The level methods
 * also update the monitored level or the persistent counters before they report. Without a core
 * object reports are dropped, while the facade's events can still be raised, as they live apart
 * from the core.
 */
#include "publisher/events/tundrel.h"

#include "engine/audio/audio.h"
#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/core/stored_settings.h"
#include "engine/core/strings.h"
#include "platform/settings.h"
#include "publisher/bridge/tundrel_android.h"
#include "publisher/core/constants.h"
#include "publisher/core/remote_config.h"
#include "publisher/core/tundrel_core.h"
#include "publisher/core/tundrel_log.h"
#include "publisher/core/utils.h"
#include "publisher/events/ltv_manager.h"
#include "publisher/events/metadata_utils.h"

#include <fmt/format.h>

namespace publisher {
namespace {

struct FacadeEvents {
    engine::Event<> levelCompleted;
    engine::Event<const std::string&> deepLink;
    engine::Event<> focusTrue;
    engine::Event<> collectibleClaimed;
    engine::Event<const std::string&> webViewClosed;
};

// The accessors and the Trigger methods both come through here, so a subscriber and a raiser meet
// on the same event object.
FacadeEvents& TheFacadeEvents() {
    return engine::Immortal<FacadeEvents>();
}

// For calls that cannot do their work without the core: the caller gets null after the warning and
// has to return. Optional extras ask TundrelCore::Instance() directly and stay silent.
TundrelCore* CoreOrWarn() {
    TundrelCore* core = TundrelCore::Instance();
    if (!core) engine::Log::Warning("The SDK is not set up: its core object must be placed in the first scene");
    return core;
}

// Completes the caller's data with values taken at queue time, such as the current lifetime
// revenue. `param` may be null, and is read before the call returns, so callers can pass the
// address of a local.
void QueueEvent(std::string_view path, std::string type, int level, std::string originalLevelId, std::int64_t levelTime,
                const Params* param) {
    TundrelCore* core = CoreOrWarn();
    if (!core) return;
    EventData event = EventData::CreateEventData();
    event.type = std::move(type);
    event.level = level;
    event.ltv = LtvManager::GetInstance().LifeTimeRevenue;
    // An empty id stands for the level being monitored. Callers that pass level -1 and ""
    // therefore still report that level's id, though not its number.
    event.level_id =
        originalLevelId.empty() ? MonitoringUtils::GetInstance().GetCurrentLevel().original_level : originalLevelId;
    event.level_time = levelTime;
    if (param) MapParams(*param, event);
    core->AddToQueue(TundrelRequest(TundrelConstants::ApiUrl(path), event));
}

// Runs when a level starts, completes or fails, so the first two keys describe the level reported
// last.
void SetLevelKeys(int level, const std::string& originalLevelId) {
    TundrelLog::LogCustomKey("last_completed_level", std::to_string(level));
    TundrelLog::LogCustomKey("last_completed_level_id", originalLevelId);
    TundrelLog::LogCustomKey("total_level_completes",
                             std::to_string(MetaDataUtils::GetInstance().GetLevelCompleteCount()));
}

// Time since the monitored level's level_time. It depends on LevelStarted having set that level;
// the saturating subtraction keeps an extreme difference from overflowing.
std::int64_t LevelTime() {
    return SaturatingSubtract(Utils::Timestamp(), MonitoringUtils::GetInstance().GetCurrentLevel().level_time);
}

// Does nothing without a core or an ads adapter. The level travels as text: level 12 becomes
// "value" = "12".
void TrackWithAds(std::string_view name, int level) {
    const TundrelCore* core = TundrelCore::Instance();
    if (core && core->TundrelAdsAdapter)
        core->TundrelAdsAdapter->TrackEvent(std::string(name), {{"value", std::to_string(level)}});
}

}  // namespace

engine::Event<>& Tundrel::OnLevelCompleted() {
    return TheFacadeEvents().levelCompleted;
}
engine::Event<const std::string&>& Tundrel::OnDeepLink() {
    return TheFacadeEvents().deepLink;
}
engine::Event<>& Tundrel::OnApplicationFocusTrue() {
    return TheFacadeEvents().focusTrue;
}
engine::Event<>& Tundrel::OnCollectibleClaimed() {
    return TheFacadeEvents().collectibleClaimed;
}
engine::Event<const std::string&>& Tundrel::OnWebViewClosed() {
    return TheFacadeEvents().webViewClosed;
}

void Tundrel::Init() {
    TundrelLog::Log("TUNDREL", "Initializing SDK...");
    // Called for its effect alone, ahead of the core's Init, and also when there is no core.
    MetaDataUtils::GetInstance();
    if (TundrelCore* core = CoreOrWarn()) core->Init();
}

void Tundrel::CustomEvent(std::string type, int level, std::string originalLevelId, std::int64_t levelTime,
                          const Params* param) {
    // Logged before the strings are moved into QueueEvent; `type` could not be relied on
    // afterwards.
    TundrelLog::Log("EVENT", fmt::format("Event: {}, Level: {}, Parameters: {}", type, level,
                                         param ? param->ToString() : "no parameters"));
    QueueEvent(TundrelConstants::EventPath, std::move(type), level, std::move(originalLevelId), levelTime, param);
}

void Tundrel::Event(std::string type, int level, const Params* parameters, std::string originalLevelId) {
    // Reports a level time of 0. Note that the parameters come before the level id here, the
    // reverse of CustomEvent.
    CustomEvent(std::move(type), level, std::move(originalLevelId), 0, parameters);
}

// Differs from CustomEvent in its path and in writing no log line of its own.
void Tundrel::AdEvent(std::string type, int level, std::string originalLevelId, std::int64_t levelTime,
                      const Params* param) {
    QueueEvent(TundrelConstants::AdEventPath, std::move(type), level, std::move(originalLevelId), levelTime, param);
}

void Tundrel::AdEventV2(const std::string& type, const std::string& json) {
    TundrelLog::Log("AD", "Event: " + type + " JSON: " + json);
    const TundrelCore* core = TundrelCore::Instance();
    // The log line above is written regardless; the event is sent only when the open response has
    // ad_callback_logs switched on.
    if (!core || !core->GetOpenResponse().ad_config.ad_callback_logs) return;
    Params params = Params::New().CustomString(json);
    // Type "LOADED" is reported as "AdEvent_LOADED". The JSON goes along unparsed as custom data.
    AdEvent("AdEvent_" + type, -1, "", 0, &params);
}

void Tundrel::LevelStarted(int level, std::string originalLevelId, const Params* parameters) {
    SetLevelKeys(level, originalLevelId);
    // Has to come before CustomEvent: with an empty originalLevelId, QueueEvent falls back on the
    // monitored level, which must be the new one by then.
    MonitoringUtils::GetInstance().SetCurrentLevel(level, originalLevelId);
    MetaDataUtils& counters = MetaDataUtils::GetInstance();
    counters.SetInt(MetaDataUtils::CurrentLevel, level);
    counters.IncrementByOne(MetaDataUtils::LevelStartCount);
    counters.IncrementByOne(MetaDataUtils::SessionLevelStartCount);
    counters.SetText(MetaDataUtils::CurrentLevelId, originalLevelId);
    CustomEvent(std::string(LEVEL_STARTED), level, originalLevelId, 0, parameters);
    TrackWithAds("level_start", level);
}

void Tundrel::LevelCompleted(int level, std::string originalLevelId, const Params* parameters) {
    SetLevelKeys(level, originalLevelId);
    // Taken before the counters, the report and the listeners, so that work is not counted as
    // playing time.
    const std::int64_t levelTime = LevelTime();
    MetaDataUtils& counters = MetaDataUtils::GetInstance();
    counters.SetInt(MetaDataUtils::LastLevel, level);
    counters.SetText(MetaDataUtils::LastLevelState, "SUCCESS");
    counters.SetText(MetaDataUtils::LastLevelId, originalLevelId);
    counters.IncrementByOne(MetaDataUtils::LevelCompleteCount);
    counters.IncrementByOne(MetaDataUtils::SessionLevelCompleteCount);
    counters.UpdateLastXLevelsFailCount('W');
    CustomEvent(std::string(LEVEL_COMPLETED), level, originalLevelId, levelTime, parameters);
    TrackWithAds("level_complete", level);
    // Listeners are told after the counters are updated and the report is handed over, so they
    // find the finished state and can start the next level without disturbing this report.
    OnLevelCompleted().Raise();
    const int rateUsLevel = RemoteConfig::GetInstance().GetInt("vorneth_rate_us_show_on_level_completed", -1);
    // -1 means that no level is configured. Testing for it separately keeps a report for level -1
    // from matching the default.
    if (rateUsLevel != -1 && rateUsLevel == level) RequestRateUs(level);
}

void Tundrel::LevelFailed(int level, std::string originalLevelId, const Params* parameters) {
    SetLevelKeys(level, originalLevelId);
    const std::int64_t levelTime = LevelTime();
    MetaDataUtils& counters = MetaDataUtils::GetInstance();
    counters.IncrementByOne(MetaDataUtils::SessionLevelFailCount);
    // Must run before LastLevel is overwritten below, as it compares with the level reported
    // previously. A count of 0 accepts whichever level fails; after that only the same level adds
    // to it. With a count of 1 and last level 5, failing 5 gives 2, while failing 6 leaves 1.
    if (counters.GetSessionLevelRecurringFailCount() == 0 || level == counters.GetLastLevel())
        counters.IncrementByOne(MetaDataUtils::SessionLevelRecurringFailCount);
    counters.SetInt(MetaDataUtils::LastLevel, level);
    counters.SetText(MetaDataUtils::LastLevelState, "FAILED");
    counters.UpdateLastXLevelsFailCount('F');
    counters.SetText(MetaDataUtils::LastLevelId, originalLevelId);
    CustomEvent(std::string(LEVEL_FAILED), level, originalLevelId, levelTime, parameters);
    TrackWithAds("level_failed", level);
}

void Tundrel::RewardedEvent(std::string eventType, const TundrelLevel& level, const std::string& type,
                            const std::string& source, const std::string& item, const std::string& adUuid, int result,
                            const std::string& mediationInfo) {
    // The ad's id shares one parameter with the mediation info: "net" and "42" give "net|42". The
    // bar stays when either part is empty. The result goes into the int list, apart from the four
    // strings.
    Params params = Params::New()
                        .Set("ad_placement_category", type)
                        .Set("ad_placement_source", source)
                        .Set("ad_placement_item", item)
                        .Set("mediation_info", mediationInfo + "|" + adUuid)
                        .Set("result", result);
    CustomEvent(std::move(eventType), level.level, level.original_level, 0, &params);
}

void Tundrel::InterstitialEvent(std::string eventType, const TundrelLevel& level, const std::string& source,
                                const std::string& adUuid, int result, const std::string& mediationInfo) {
    // Carries the same source, mediation and result keys as RewardedEvent, without category and
    // item.
    Params params = Params::New()
                        .Set("ad_placement_source", source)
                        .Set("mediation_info", mediationInfo + "|" + adUuid)
                        .Set("result", result);
    CustomEvent(std::move(eventType), level.level, level.original_level, 0, &params);
}

void Tundrel::RewardedImpressionLost(const std::string& type, const std::string& source, const std::string& item,
                                     const Params* parameters) {
    Params params = Params::New()
                        .Set("ad_placement_category", type)
                        .Set("ad_placement_source", source)
                        .Set("ad_placement_item", item);
    // The placement values set above win over equal keys from the caller, whose `parameters` may
    // be null. Three string places are taken, which leaves five for the caller.
    MergeParams(params, parameters);
    CustomEvent(std::string(REWARDED_IMPRESSION_LOST), -1, "", 0, &params);
}

// Goes to the backend queue and, when the adapter exists, to the economy log as well. `amount` is
// the change and `finalAmount` the balance after it; the adapter also gets the balance before, so
// a change of -30 that ends at 70 gives 100.
void Tundrel::Transaction(std::string type, int level, std::int64_t amount, std::int64_t finalAmount,
                          std::string source) {
    TundrelCore* core = CoreOrWarn();
    if (!core) return;
    TransactionData transaction = TransactionData::CreateTransactionData();
    // Strings are copied, not moved, because the adapter call below still needs `type` and
    // `source`.
    transaction.type = type;
    transaction.level = level;
    transaction.amount = amount;
    transaction.final_amount = finalAmount;
    transaction.source = source;
    core->AddToQueue(TundrelRequest(TundrelConstants::ApiUrl(TundrelConstants::TransactionPath), transaction));
    if (core->QuorvaPublishingTundrelAdapter)
        core->QuorvaPublishingTundrelAdapter->LogGameEconomyEvent(source, type, amount,
                                                                  SaturatingSubtract(finalAmount, amount), finalAmount);
}

// Only writes a log line on this platform; the level is ignored.
void Tundrel::RequestRateUs(int) {
    TundrelLog::Log("RateUs", "RateUs only works on IOS");
}

bool Tundrel::IsInGameSoundEnabled() {
    // Sound counts as enabled until a choice has been stored.
    return StoredSettings::GetInt(TundrelConstants::SoundEnabledKey, 1) != 0;
}

void Tundrel::SetInGameSoundEnabled(bool enabled) {
    StoredSettings::SetInt(TundrelConstants::SoundEnabledKey, enabled ? 1 : 0);
    StoredSettings::Flush();
}

void Tundrel::ShowFAQ() {
    // Without a core or a support adapter the call has no effect, and the player sees nothing.
    const TundrelCore* core = TundrelCore::Instance();
    if (core && core->SupportTundrelAdapter) core->SupportTundrelAdapter->ShowFAQs();
}

void Tundrel::ShowConversation() {
    const TundrelCore* core = TundrelCore::Instance();
    if (core && core->SupportTundrelAdapter) core->SupportTundrelAdapter->ShowConversation();
}

void Tundrel::ShowSupportView(const std::string& subject, const std::string& body) {
    const TundrelCore* core = TundrelCore::Instance();
    const std::string address = platform::Settings::Current().support_email;
    // The core supplies the ids for the mail and the settings its address; if either is missing,
    // no mail is opened.
    if (!core || IsBlank(address)) return;
    const std::string text =
        fmt::format("{}\n\nTundrel ID: {}\nIDFV: {}\nGame ID: {}", body, core->userId, core->idfv, core->gameID);
    // Subject and text are escaped separately, after the ids have been added, so characters in
    // them do not mix with the "?" and "&" that divide the link.
    OpenURL(fmt::format("mailto:{}?subject={}&body={}", address, Utils::ReplaceEscapeCharsForUrl(subject),
                        Utils::ReplaceEscapeCharsForUrl(text)));
}

void Tundrel::OpenURL(const std::string& url) {
    TundrelAndroid::openURLInCustomTab(url);
}

namespace {

Task<> ResetSoundLater(Lifetime) {
    co_await Seconds(3.0);
    engine::Audio::Reset();
}

}  // namespace

void Tundrel::ResetSoundWithDelay() {
    TundrelCore* core = TundrelCore::Instance();
    // Calls are not merged: two within three seconds start two waits and two resets.
    if (core && core->isSoundFixEnabled) ResetSoundLater(core);
}

// Like the other Trigger methods below, it needs no core and only passes its argument to the
// subscribers; nothing is queued.
void Tundrel::TriggerDeepLink(const std::string& url) {
    OnDeepLink().Raise(url);
}

void Tundrel::TriggerApplicationFocusTrue() {
    OnApplicationFocusTrue().Raise();
}

void Tundrel::TriggerWebViewClosed(const std::string& reason) {
    OnWebViewClosed().Raise(reason);
}

}  // namespace publisher
