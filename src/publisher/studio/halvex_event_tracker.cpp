/*
 * Collects one-time and spanning events in one shared state and posts them to the studio in
 * batches. A one-time event goes straight to its queue; a spanning event waits in the open map
 * until it is finished, expires or is forced to end, and only then is queued. SendLoop handles
 * expiries and empties both queues into one post, and OnQuit closes what is still open and sends a
 * last batch. Where both mutexes are needed, spanningMutex is taken first and queueMutex inside
 * it, in Enqueue; the opposite order could deadlock.
 */
#include "publisher/studio/halvex_event_tracker.h"

#include "engine/core/immortal.h"
#include "engine/core/stored_settings.h"
#include "engine/net/http.h"
#include "platform/settings.h"
#include "publisher/core/tundrel_log.h"
#include "publisher/core/utils.h"

#include <fmt/format.h>

#include <ctime>

namespace publisher {
namespace {

constexpr std::int64_t DayMilliseconds = 86'400'000;
constexpr double IdleSeconds = 1;
/// Real seconds the last batch gets when the program ends.
constexpr double QuitSendSeconds = 2;

struct OpenEvent {
    std::string startValue;
    std::string startDescription;
    std::int64_t startTime = 0;  ///< Wall clock, for the wire.
    double startReal = 0;        ///< Real clock: a change of the wall clock moves no expiry.
};

// queueMutex guards oneTime and spanning, the finished records waiting to be sent. spanningMutex
// guards open and expirations, which share their keys; a key has at most one open event.
struct TrackerState {
    std::string token;
    std::string appId;
    bool isInitialized = false;
    std::string playerId;
    int level = 0;
    bool shouldStop = false;
    std::mutex queueMutex;
    std::deque<HalvexInGameOneTimeEventDto> oneTime;
    std::deque<HalvexInGameSpanningEventDto> spanning;
    std::mutex spanningMutex;
    std::map<std::string, OpenEvent> open;
    std::map<std::string, double> expirations;  ///< Real seconds.
};

TrackerState& State() {
    return Immortal<TrackerState>();
}

void Enqueue(HalvexInGameSpanningEventDto event) {
    const std::scoped_lock lock(State().queueMutex);
    State().spanning.push_back(std::move(event));
}

/// The batch body of those records, with the player and level of this moment.
std::string BatchBody(const std::deque<HalvexInGameOneTimeEventDto>& oneTime,
                      const std::deque<HalvexInGameSpanningEventDto>& spanning) {
    const TrackerState& state = State();
    Json body = Json::object();
    body["AppId"] = state.appId;
    body["UserId"] = state.playerId;
    body["Level"] = state.level;
    // Both arrays are created before the loops, so a queue without records is sent as an empty
    // array and not left out.
    body["OneTimeEvents"] = Json::array();
    body["SpanningEvents"] = Json::array();
    for (const auto& event : oneTime) body["OneTimeEvents"].push_back(event.ToWireText());
    for (const auto& event : spanning) body["SpanningEvents"].push_back(event.ToWireText());
    return DumpJson(body);
}

// Refreshes the level before recording. The level belongs to the batch and not to the event, so
// records queued earlier but not yet sent go out with the new level too.
void RecordLevel(std::string_view key, std::string value) {
    State().level = StoredSettings::GetInt("CURRENT_LEVEL", 0);
    HalvexInGameEventManager::EventHappened(std::string(key), std::move(value), "");
}

}  // namespace

std::string RoundTripUtc(std::int64_t milliseconds) {
    // Rounds down for times before 1970 as well, which keeps the fraction within 0 to 999: -1
    // gives second -1 and fraction 999, while plain division would give second 0 and fraction -1.
    const std::int64_t seconds = milliseconds >= 0 ? milliseconds / 1000 : (milliseconds - 999) / 1000;
    const std::int64_t fraction = milliseconds - seconds * 1000;
    const auto time = static_cast<std::time_t>(seconds);
    std::tm utc{};
    ::gmtime_r(&time, &utc);
    // The clock gives three fractional digits and the literal zeros fill up to seven: 1500 becomes
    // "1970-01-01T00:00:01.5000000Z".
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}0000Z", utc.tm_year + 1900, utc.tm_mon + 1,
                       utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, fraction);
}

std::string HalvexInGameOneTimeEventDto::ToWireText() const {
    // Argument 0 is the separator, reused between the fields. An empty value or description still
    // keeps its place, so key "a" with value "5" and no description ends in "#!!#" after the time.
    return fmt::format("{1}{0}{2}{0}{3}{0}{4}", HalvexInGameEventManager::Separator, Key, Value, RoundTripUtc(DateTime),
                       StartDescription);
}

std::string HalvexInGameSpanningEventDto::ToWireText() const {
    return fmt::format("{1}{0}{2}{0}{3}{0}{4}{0}{5}{0}{6}{0}{7}", HalvexInGameEventManager::Separator, Key, StartValue,
                       RoundTripUtc(StartDateTime), EndValue, RoundTripUtc(EndDateTime), StartDescription,
                       EndDescription);
}

void HalvexInGameEventManager::LevelStarted(std::string eventValue) {
    RecordLevel(LEVEL_STARTED, std::move(eventValue));
}

void HalvexInGameEventManager::LevelCompleted(std::string eventValue) {
    RecordLevel(LEVEL_COMPLETED, std::move(eventValue));
}

void HalvexInGameEventManager::LevelFailed(std::string eventValue) {
    RecordLevel(LEVEL_FAILED, std::move(eventValue));
}

// The player id is read once and kept for the rest of the run, so it must be stored before the
// first event is recorded. Until then IsInitialized is false and the send loop only idles.
void HalvexInGameEventManager::InitializeIfNeeded() {
    TrackerState& state = State();
    if (state.isInitialized) return;
    state.playerId = StoredSettings::GetString("ID");
    state.level = StoredSettings::GetInt("CURRENT_LEVEL", 0);
    state.isInitialized = true;
}

void HalvexInGameEventManager::EventHappened(std::string eventKey, std::string eventValue,
                                             std::string eventDescription) {
    InitializeIfNeeded();
    const std::scoped_lock lock(State().queueMutex);
    State().oneTime.push_back(
        {std::move(eventKey), std::move(eventValue), Utils::Timestamp(), std::move(eventDescription)});
}

// Starting a key that is already open keeps its first value, description and start time. An expiry
// is likewise set only once, but a repeated start can add one that was missing: opened at 100
// without expiry and started again at 150 with 30 seconds, the event expires at 180. Zero or less
// sets none.
void HalvexInGameEventManager::EventStarted(std::string eventKey, std::string eventStartValue,
                                            std::string eventStartDescription, double expiresAfterXSeconds) {
    InitializeIfNeeded();
    TrackerState& state = State();
    const std::scoped_lock lock(state.spanningMutex);
    if (!state.open.contains(eventKey))
        state.open[eventKey] = {std::move(eventStartValue), std::move(eventStartDescription), Utils::Timestamp(),
                                Time::Real()};
    if (expiresAfterXSeconds > 0 && !state.expirations.contains(eventKey))
        state.expirations[eventKey] = Time::Real() + expiresAfterXSeconds;
}

void HalvexInGameEventManager::EventFinished(const std::string& eventKey, std::string eventEndValue,
                                             std::string eventEndDescription) {
    TrackerState& state = State();
    const std::scoped_lock lock(state.spanningMutex);
    const auto found = state.open.find(eventKey);
    // A key that was never started, or has already finished or expired, is ignored, so one start
    // gives at most one record.
    if (found == state.open.end()) return;
    const OpenEvent& started = found->second;
    // The end time comes from the start and the real clock, so a jump of the wall clock cannot bend the duration.
    const auto elapsed = static_cast<std::int64_t>((Time::Real() - started.startReal) * 1000);
    // With a start at wall time 1,000,000 and 2.5 real seconds elapsed, the end is 1,002,500.
    Enqueue({eventKey, started.startValue, std::move(eventEndValue), started.startTime, started.startTime + elapsed,
             started.startDescription, std::move(eventEndDescription)});
    // The entry goes only after the record is queued, since started refers into it. The expiry
    // goes with it; left behind, it would cut short a later event of the same key.
    state.open.erase(found);
    state.expirations.erase(eventKey);
}

void HalvexInGameEventManager::CheckExpirations() {
    TrackerState& state = State();
    const std::scoped_lock lock(state.spanningMutex);
    for (auto expiry = state.expirations.begin(); expiry != state.expirations.end();) {
        const auto started = state.open.find(expiry->first);
        // An expiry equal to the present moment is not yet past and waits for the next check.
        if (expiry->second >= Time::Real() || started == state.open.end()) {
            ++expiry;
            continue;
        }
        const OpenEvent& event = started->second;
        // The timeout text counts from the first start, not from the call that set the expiry:
        // opened at 100 and expiring at 180, it says "Timeout after 80".
        Enqueue({expiry->first, event.startValue, "", event.startTime, event.startTime - DayMilliseconds,
                 event.startDescription, fmt::format("Timeout after {}", expiry->second - event.startReal)});
        state.open.erase(started);
        // Erasing invalidates the iterator, so the loop goes on from the one that erase returns.
        expiry = state.expirations.erase(expiry);
    }
}

void HalvexInGameEventManager::ForceAllEventsToFinish(const std::string& endValue, const std::string& endDescription) {
    {
        TrackerState& state = State();
        const std::scoped_lock lock(state.spanningMutex);
        for (const auto& [key, event] : state.open)
            Enqueue({key, event.startValue, endValue, event.startTime, event.startTime - DayMilliseconds,
                     event.startDescription, endDescription});
        state.open.clear();
        state.expirations.clear();
    }
    // Runs after the block has released spanningMutex, so other threads can start and finish
    // events while the batch is built and posted. Records queued earlier go out in the same batch.
    ConsumeQueues();
}

void HalvexInGameEventManager::StopImmediately() {
    State().shouldStop = true;
}

void HalvexInGameEventManager::SetCredentials(std::string appId, std::string token) {
    State().appId = std::move(appId);
    State().token = std::move(token);
}

bool HalvexInGameEventManager::ShouldStop() {
    return State().shouldStop;
}

bool HalvexInGameEventManager::IsInitialized() {
    return State().isInitialized;
}

bool HalvexInGameEventManager::HasQueued() {
    const std::scoped_lock lock(State().queueMutex);
    return !State().oneTime.empty() || !State().spanning.empty();
}

std::string HalvexInGameEventManager::PeekBatch() {
    TrackerState& state = State();
    const std::scoped_lock lock(state.queueMutex);
    return BatchBody(state.oneTime, state.spanning);
}

void HalvexInGameEventManager::ConsumeQueues() {
    TrackerState& state = State();
    std::deque<HalvexInGameOneTimeEventDto> oneTime;
    std::deque<HalvexInGameSpanningEventDto> spanning;
    {
        // Taken and emptied in one step: a record made on another thread meanwhile waits for the next batch.
        const std::scoped_lock lock(state.queueMutex);
        oneTime.swap(state.oneTime);
        spanning.swap(state.spanning);
    }
    // Avoids a post without records, as when the program quits with nothing recorded.
    if (oneTime.empty() && spanning.empty()) return;
    // The records have left the queues by now and are not put back if the post fails. The body is
    // built outside the lock, from local copies.
    Send(BatchBody(oneTime, spanning));
}

void HalvexInGameEventManager::Send(const std::string& body) {
    try {
        Http::Send({.method = "POST",
                    .url = platform::Settings::Url(platform::Settings::Current().hosts.studio, EventPath),
                    .headers = {{"Authorization", "Basic " + State().token},
                                {"Content-Type", "application/json"},
                                {"Accept", "*/*"}},
                    .body = body,
                    .timeoutSeconds = 30,
                    .maxBodyBytes = MostAnswerBytes,
                    .keepsBody = false});
    } catch (const std::exception& error) {
        // A failure to start the post ends here in the log, so it stops neither the send loop nor
        // the shutdown.
        TundrelLog::LogError("STUDIO", error.what());
    }
}

void HalvexAnalyticsManager::Init(std::string appID, std::string authorizationKey) {
    // The credentials must be set before the loop starts, because events recorded earlier may be
    // posted on its first turn.
    HalvexInGameEventManager::SetCredentials(std::move(appID), std::move(authorizationKey));
    SendLoop();
}

Task<> HalvexAnalyticsManager::SendLoop() {
    while (!HalvexInGameEventManager::ShouldStop()) {
        HalvexInGameEventManager::CheckExpirations();
        if (!HalvexInGameEventManager::IsInitialized() || !HalvexInGameEventManager::HasQueued()) {
            // With nothing to send, the loop looks again after a second, so an expiry may be
            // noticed about that much late.
            co_await Seconds(IdleSeconds);
            continue;
        }
        HalvexInGameEventManager::ConsumeQueues();
        // Yields after each batch, so the loop posts at most one per frame even when events keep
        // coming.
        co_await EndOfFrame();
    }
}

void HalvexAnalyticsManager::OnQuit() {
    // Queues and posts the last batch first, so that the wait below has it to wait for. This
    // happens even after StopImmediately, which ends only the loop.
    HalvexInGameEventManager::ForceAllEventsToFinish("OnApplicationQuit", "From ComManager");
    Http::WaitForAll(QuitSendSeconds);
}

}  // namespace publisher
