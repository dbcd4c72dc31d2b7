#pragma once

#include "engine/engine.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>

namespace publisher {

using namespace engine;

struct HalvexInGameOneTimeEventDto {
    std::string Key;
    std::string Value;
    std::int64_t DateTime = 0;  ///< Milliseconds since 1970 UTC.
    std::string StartDescription;

    /// Fields joined by "#!!#".
    std::string ToWireText() const;
};

struct HalvexInGameSpanningEventDto {
    std::string Key;
    std::string StartValue;
    std::string EndValue;
    std::int64_t StartDateTime = 0;
    std::int64_t EndDateTime = 0;
    std::string StartDescription;
    std::string EndDescription;

    std::string ToWireText() const;
};

/// Records the studio's one-time and spanning events and sends them to its analytics service in batches.
class HalvexInGameEventManager {
public:
    static constexpr std::string_view LEVEL_STARTED = "level_started";
    static constexpr std::string_view LEVEL_FAILED = "level_failed";
    static constexpr std::string_view LEVEL_COMPLETED = "level_completed";
    static constexpr std::string_view Separator = "#!!#";
    static constexpr std::string_view EventPath = "/api/installations/level_event_occured";
    /// Nobody reads the studio's answers, to events or to play time; a longer one is no answer to a post.
    static constexpr std::size_t MostAnswerBytes = 64 * 1024;

    static void LevelStarted(std::string eventValue = "");
    static void LevelCompleted(std::string eventValue = "");
    static void LevelFailed(std::string eventValue = "");
    static void EventHappened(std::string eventKey, std::string eventValue = "", std::string eventDescription = "");
    static void EventStarted(std::string eventKey, std::string eventStartValue = "",
                             std::string eventStartDescription = "", double expiresAfterXSeconds = 0);
    static void EventFinished(const std::string& eventKey, std::string eventEndValue = "",
                              std::string eventEndDescription = "");
    static void ForceAllEventsToFinish(const std::string& endValue, const std::string& endDescription);
    static void StopImmediately();

    static void SetCredentials(std::string appId, std::string token);
    static bool ShouldStop();
    static bool IsInitialized();
    static bool HasQueued();
    /// Finishes what has expired, by the real clock.
    static void CheckExpirations();
    /// Posts one batch of everything queued; the reply is never read.
    static void ConsumeQueues();
    /// The batch body for what is queued now, without taking it.
    static std::string PeekBatch();

private:
    static void InitializeIfNeeded();
    static void Send(const std::string& body);
};

/// Runs the tracker's send loop and flushes open spanning events when the program ends.
class HalvexAnalyticsManager final : public Component {
public:
    void Init(std::string appID, std::string authorizationKey);

private:
    Task<> SendLoop();
    void OnQuit() override;
};

/// The wire form of a time: ISO 8601 in UTC with seven fractional digits.
std::string RoundTripUtc(std::int64_t milliseconds);

}  // namespace publisher
