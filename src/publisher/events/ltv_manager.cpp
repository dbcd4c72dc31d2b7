/*
 * Keeps the player's revenue totals and turns play into attribution tokens. LtvManager adds up and
 * stores revenue, then hands each ad amount to PentraxEventUtils. There, fixed milestones pick a
 * token directly, while CheckDynamicEvents tests the server's conditions against the current
 * counters; both deliver through SendToAttribution. Stored settings hold the progress that must
 * outlast a run: revenue, the play-time index and the unique tokens already sent. The server's
 * event list lives in memory.
 */
#include "publisher/events/ltv_manager.h"

#include "engine/core/stored_settings.h"
#include "engine/core/strings.h"
#include "publisher/core/constants.h"
#include "publisher/core/tundrel_core.h"
#include "publisher/core/tundrel_log.h"
#include "publisher/core/utils.h"
#include "publisher/events/expression_parser.h"
#include "publisher/events/metadata_utils.h"
#include "publisher/net/generic_network_manager.h"

#include <fmt/format.h>

namespace publisher {
namespace {

constexpr std::string_view LtvKey = "LtvManagerltv_storage_key";
constexpr std::string_view ConversionKey = "LtvManagercv_history";
constexpr std::string_view IapKey = "LtvManageriap_ltv_storage_key";
constexpr std::int64_t MinuteMilliseconds = 60'000;

}  // namespace

LtvManager& LtvManager::GetInstance() {
    static LtvManager instance;
    return instance;
}

// IsBuyer is derived from IapLifetimeRevenue, which works because members are initialised in
// declaration order and IsBuyer is declared after it.
LtvManager::LtvManager()
    : LifeTimeRevenue(StoredSettings::GetFloat(LtvKey, 0)), ConversionValue(StoredSettings::GetInt(ConversionKey, -1)),
      IapLifetimeRevenue(StoredSettings::GetFloat(IapKey, 0)), IsBuyer(IapLifetimeRevenue > 0) {}

void LtvManager::UpdateRevenue(float revenue) {
    // Raised before the events below, because conditions on `ltv` read this member.
    LifeTimeRevenue += revenue;
    StoredSettings::SetFloat(LtvKey, LifeTimeRevenue);
    StoredSettings::Flush();
    // Takes the single amount, not the total. It returns without checking conditions when no token
    // fits, hence the separate check that follows.
    PentraxEventUtils::GetInstance().SendRevenueEvents(revenue);
    PentraxEventUtils::GetInstance().CheckDynamicEvents();
}

void LtvManager::UpdateConversionValue(int value) {
    ConversionValue = value;
    StoredSettings::SetInt(ConversionKey, value);
    StoredSettings::Flush();
}

void LtvManager::UpdateIAPRevenue(float revenue) {
    // The flag itself is not stored; the next run derives it again from the stored total.
    IsBuyer = true;
    IapLifetimeRevenue += revenue;
    StoredSettings::SetFloat(IapKey, IapLifetimeRevenue);
    StoredSettings::Flush();
}

PentraxEventUtils& PentraxEventUtils::GetInstance() {
    static PentraxEventUtils instance;
    return instance;
}

// Holds pointers, not copies, so a token assigned to AttributionTokens later is still picked up.
// Entries pair by position with _playTimes, so both arrays must keep the same order.
PentraxEventUtils::PentraxEventUtils()
    : _playTimeTokens{&AttributionTokens::Timespend_30, &AttributionTokens::Timespend_60,
                      &AttributionTokens::Timespend_120, &AttributionTokens::Timespend_210} {
    for (const std::string& token : Split(StoredSettings::GetString(KeySentTokens), ','))
        if (!token.empty()) _sentTokens.insert(token);
}

// An empty token is logged and dropped, so callers may pass one when no milestone is met. Without
// a core or an adapter the token is dropped, not queued.
void PentraxEventUtils::SendToAttribution(const std::string& token) {
    if (token.empty()) {
        TundrelLog::Log(Tag, "Token is not filled, no condition is matched");
        return;
    }
    if (token.find("TEMP_VORNETH") != std::string::npos) {
        TundrelLog::LogError(Tag, "Token is not injected. Make sure you imported the vorneth correctly.");
        return;
    }
    const TundrelCore* core = TundrelCore::Instance();
    if (core && core->AttributionTundrelAdapter) core->AttributionTundrelAdapter->TrackAttributionEvent(token);
}

void PentraxEventUtils::SendLevelEvents(int level) {
    const std::pair<int, const std::string*> milestones[] = {
        {20, &AttributionTokens::Level_20},     {50, &AttributionTokens::Level_50},
        {100, &AttributionTokens::Level_100},   {200, &AttributionTokens::Level_200},
        {300, &AttributionTokens::Level_300},   {500, &AttributionTokens::Level_500},
        {1000, &AttributionTokens::Level_1000},
    };
    std::string token;
    // The level must match exactly: 50 picks Level_50, 51 picks nothing, and a milestone that is
    // jumped over is not made up for.
    for (const auto& [at, milestone] : milestones)
        if (level == at) token = *milestone;
    SendToAttribution(token);
    CheckDynamicEvents();
}

void PentraxEventUtils::SendViewEvents(std::string_view totalKey, std::string_view sessionKey,
                                       const std::array<const std::string*, 3>& tokens) {
    // The first call creates the instance, which clears the session counters, so it has to come
    // before they are raised.
    MetaDataUtils& counters = MetaDataUtils::GetInstance();
    // The milestones go out on the view after the 10th, 25th and 50th.
    const int before = StoredSettings::GetInt(totalKey, 0);
    // The total rises by one per view, so each value matches once: with 10 stored, this is the
    // 11th view and tokens[0] is picked; the next view finds 11.
    const std::string token = before == 10 ? *tokens[0] : before == 25 ? *tokens[1] : before == 50 ? *tokens[2] : "";
    // Raised before CheckDynamicEvents, so that conditions already count this view.
    counters.IncrementByOne(totalKey);
    counters.IncrementByOne(sessionKey);
    SendToAttribution(token);
    CheckDynamicEvents();
}

void PentraxEventUtils::SendInterstitialEvents() {
    SendViewEvents(MetaDataUtils::InterstitialCount, MetaDataUtils::SessionInterstitialCount,
                   {&AttributionTokens::FullScreenWatched_10, &AttributionTokens::FullScreenWatched_25,
                    &AttributionTokens::FullScreenWatched_50});
}

void PentraxEventUtils::SendRewardedEvents() {
    SendViewEvents(MetaDataUtils::RewardedCount, MetaDataUtils::SessionRewardedCount,
                   {&AttributionTokens::RewardedWatched_10, &AttributionTokens::RewardedWatched_25,
                    &AttributionTokens::RewardedWatched_50});
}

void PentraxEventUtils::SendRevenueEvents(float revenue) {
    // Tested from the highest down, so one amount picks one token: 7 fails at 10, passes at 5 and
    // picks Revenue_5 alone.
    const std::string token = revenue >= 10  ? AttributionTokens::Revenue_10
                              : revenue >= 5 ? AttributionTokens::Revenue_5
                              : revenue >= 2 ? AttributionTokens::Revenue_2
                              : revenue >= 1 ? AttributionTokens::Revenue_1
                                             : "";
    if (token.empty()) return;
    SendToAttribution(token);
    CheckDynamicEvents();
}

void PentraxEventUtils::SendTimeSpendEvents(std::int64_t minutes) {
    const int index = StoredSettings::GetInt(KeyPlayTimeCounter, 0);
    // A stored index outside the milestones, negative ones too, means none is left.
    if (index < 0 || index >= static_cast<int>(_playTimes.size())) return;
    const auto slot = static_cast<std::size_t>(index);
    // One milestone per call: with 130 minutes and a stored index of 0, this call takes the
    // 30-minute token and the next two take 60 and 120. The index moves on even when
    // SendToAttribution drops the token.
    if (minutes >= _playTimes[slot]) {
        SendToAttribution(*_playTimeTokens[slot]);
        StoredSettings::SetInt(KeyPlayTimeCounter, index + 1);
    }
    CheckDynamicEvents();
}

std::int64_t PentraxEventUtils::GetTimeSpentInMinutes() {
    // Integer division rounds down to whole minutes: 119,999 ms gives 1.
    return Utils::ReadLongFromFile(TundrelConstants::TimeSpend, 0) / MinuteMilliseconds;
}

void PentraxEventUtils::CheckDynamicEvents() {
    const TundrelCore* core = TundrelCore::Instance();
    if (!core) return;
    if (!core->GetOpenResponse().internal_config.dynamic_events_enabled) {
        if (!std::exchange(_dynamicEventsLoggedOnce, true))
            TundrelLog::Log("ATTRIBUTION EVENTS", "Dynamic Events Disabled");
        return;
    }
    const MetaDataUtils& counters = MetaDataUtils::GetInstance();
    // Built once per pass, so the events in the list are judged on the same values. These are the
    // names a server condition can use; one with another name evaluates to false.
    const ConditionContext context = {
        {"level", counters.GetCurrentLevel()},
        {"levelCompleteCount", counters.GetLevelCompleteCount()},
        {"totalInterstitialCount", counters.GetTotalInterstitialCount()},
        {"totalRewardedCount", counters.GetTotalRewardedCount()},
        {"timespend", GetTimeSpentInMinutes()},
        {"ltv", LtvManager::GetInstance().LifeTimeRevenue},
        {"newSession", !_hasProcessedAppLaunch},
    };
    // Returning here leaves _hasProcessedAppLaunch unset, so `newSession` is still true when the
    // first non-empty list is checked, however late it arrives.
    if (_dynamicEvents.empty()) {
        TundrelLog::Log(Tag, "No dynamic events to check");
        return;
    }
    for (const Events& event : _dynamicEvents) {
        const std::string token = event.token.value_or("");
        // Uniqueness goes by token and is stored, so two unique events sharing a token send it
        // once between them, across runs too.
        if (event.unique && _sentTokens.contains(token)) continue;
        // A missing condition becomes empty text, which evaluates to false, so such an event is
        // not sent.
        if (!ExpressionParser::EvaluateExpression(context, event.condition.value_or(""))) continue;
        SendToAttribution(token);
        if (event.unique) {
            _sentTokens.insert(token);
            // Saved inside the loop, so a run that ends midway does not forget tokens already
            // sent.
            SaveSentTokens();
        }
    }
    _hasProcessedAppLaunch = true;
}

void PentraxEventUtils::SaveSentTokens() {
    // The constructor splits this text at commas, so a token must not contain one.
    StoredSettings::SetString(KeySentTokens, fmt::format("{}", fmt::join(_sentTokens, ",")));
    StoredSettings::Flush();
}

// The body is serialised first and travels as a string inside the envelope, which is then
// serialised in turn. The core must exist by the time this runs, as it is dereferenced at once.
Task<> PentraxEventUtils::FetchTokenLogicsFromEndpoint(Lifetime owner) {
    TundrelCore& core = *TundrelCore::Instance();
    BaseData body;
    body.FillBaseData(core.GetCurrentSession().start_time);
    const TundrelData envelope{ToJsonText(body), core.GetCurrentSession().start_time, false, false};
    const StoppedOnExit request{GenericNetworkManager<EventLogicResponse>().PostWithResponse(
        owner, TundrelConstants::ApiUrl(TundrelConstants::EventRetrievePath), ToJsonText(envelope),
        [this](const GenericResponse<EventLogicResponse>& response) {
            if (!response.data) TundrelLog::Log(Tag, "No logic received from the server");
            // The new list replaces the old one. A response without data leaves it empty, as an
            // error does, so earlier conditions do not stay in force.
            _dynamicEvents = response.data ? response.data->events : std::vector<Events>();
        },
        [this](const std::string& error) {
            TundrelLog::LogError(Tag, "Error parsing JSON: " + error);
            _dynamicEvents.clear();
        })};
    co_await request.task;
}

}  // namespace publisher
