// The core's outgoing queue: reports are posted through the native side, failures come back and are retried, and both
// lists outlive the process in the queue file.
#include "publisher/bridge/tundrel_android.h"
#include "publisher/core/tundrel_core.h"
#include "publisher/core/tundrel_log.h"
#include "publisher/core/utils.h"
#include "publisher/events/tundrel.h"

#include <fmt/format.h>

namespace publisher {
namespace {

constexpr std::size_t BatchSize = 10;
constexpr double BatchPauseSeconds = 3.0;

/// Adds the requests that `list` lacks.
void MergeInto(std::vector<TundrelRequest>& list, std::vector<TundrelRequest> more) {
    for (TundrelRequest& request : more)
        if (std::ranges::none_of(list, [&](const TundrelRequest& kept) { return kept.IsSameAs(request); }))
            list.push_back(std::move(request));
}

/// The requests in the queue file; nothing for a missing or damaged one.
std::optional<std::vector<TundrelRequest>> ReadQueueFile(bool isDamageLogged) {
    const auto text = Utils::ReadFromFile(TundrelCore::QUEUE_DATA_FILE);
    if (!text || text->empty()) return std::nullopt;
    try {
        return FromJsonText<QueueData>(*text).queue;
    } catch (const JsonError& error) {
        if (isDamageLogged)
            TundrelLog::LogError("APP STATE", std::string("Failed to deserialize queue data: ") + error.what());
        Utils::SaveToFile(TundrelCore::QUEUE_DATA_FILE, "");
        return std::nullopt;
    }
}

}  // namespace

void TundrelCore::AddToQueue(TundrelRequest request) {
    _queue.push_back(std::move(request));
}

void TundrelCore::ProcessQueues(bool force) {
    if (!force && (!processQueues || !sdkIsReady)) return;
    if (openResponse.internal_config.request_logic_enabled) {
        if (processFailedBatch) BatchPost();
    } else {
        const std::int64_t now = Utils::Timestamp();
        for (std::size_t i = _failedQueue.size(); i-- > 0;) {
            if (!_failedQueue[i].IsDue(now)) continue;
            TundrelRequest due = std::move(_failedQueue[i]);
            _failedQueue.erase(_failedQueue.begin() + static_cast<std::ptrdiff_t>(i));
            Post(std::move(due));
        }
    }
    while (!_queue.empty()) {
        TundrelRequest next = std::move(_queue.front());
        _queue.pop_front();
        Post(std::move(next));
    }
}

Task<> TundrelCore::BatchPost() {
    if (_failedQueue.empty()) co_return;
    processFailedBatch = false;
    while (!_failedQueue.empty()) {
        TundrelLog::Log("BatchPost", "start new batch ");
        const std::int64_t now = Utils::Timestamp();
        const std::size_t first = _failedQueue.size() - std::min(BatchSize, _failedQueue.size());
        for (std::size_t i = _failedQueue.size(); i-- > first;) {
            if (!_failedQueue[i].IsDue(now)) continue;
            TundrelRequest due = std::move(_failedQueue[i]);
            _failedQueue.erase(_failedQueue.begin() + static_cast<std::ptrdiff_t>(i));
            if (circuitBreakerEnabled) continue;
            TundrelLog::Log("BatchPost", "request: " + due.url);
            TundrelLog::Log("BatchPost", fmt::format("batch count: {}", _failedQueue.size()));
            Post(std::move(due));
        }
        TundrelLog::Log("BatchPost", "wait 10: ");
        co_await Seconds(BatchPauseSeconds);
    }
    processFailedBatch = true;
}

Task<> TundrelCore::Post(TundrelRequest request) {
    const std::int64_t now = Utils::Timestamp();
    TundrelLog::Log("POST WITH F&F", fmt::format("{} - {} -> {} : {} bytes", request.tryCount, now - request.lastTryTS,
                                                 request.url, request.data.size()));
    if (openResponse.internal_config.reachability_check_enabled) {
        Tundrel::ShowNetworkOfflineDialog();
        double wait = startingWaitTime;
        while (!TundrelAndroid::IsNetworkReachable()) {
            co_await RealSeconds(wait);
            wait = std::min(wait * 2, static_cast<double>(maxWaitTime));
        }
    }
    request.tryCount = SaturatingAdd(request.tryCount, 1);
    request.lastTryTS = Utils::Timestamp();
    const std::string envelope = Envelope(request);
    TundrelAndroid::TundrelPost(request.url, envelope, gameID, Sign(envelope), request.tryCount);
    co_await NextFrame();
}

std::string TundrelCore::Envelope(const TundrelRequest& request) {
    const TundrelData envelope{request.data, GetCurrentSession().start_time, request.isOffline, request.statusCode > 0};
    return ToJsonText(envelope);
}

std::string TundrelCore::Sign(std::string_view envelope) const {
    return Utils::SignString(envelope, gameSecret);
}

void TundrelCore::FailedRequest(const std::string& json) {
    try {
        auto request = FromJsonText<TundrelRequest>(json);
        request.lastTryTS = Utils::Timestamp();
        request.data = FromJsonText<TundrelData>(request.data).data;
        if (_failedQueue.size() < MAX_FAILED_COUNT)
            _failedQueue.push_back(std::move(request));
        else
            TundrelLog::Log("POST WITH F&F", fmt::format("Failed Queue size -> {}", _failedQueue.size()));
    } catch (const std::exception& error) {
        TundrelLog::LogError("POST WITH F&F", error.what());
    }
}

void TundrelCore::SaveQueues() {
    while (!_queue.empty()) {
        _failedQueue.push_back(std::move(_queue.front()));
        _queue.pop_front();
    }
    // What an earlier save left in the file and was never read back stays in it.
    std::vector<TundrelRequest> all = _isQueueFileAbsorbed
                                          ? std::vector<TundrelRequest>()
                                          : ReadQueueFile(false).value_or(std::vector<TundrelRequest>());
    MergeInto(all, std::exchange(_failedQueue, {}));
    const std::string text = ToJsonText(QueueData{all});
    TundrelLog::Log("APP STATE", fmt::format("QUEUE -> {} requests", all.size()));
    Utils::SaveToFile(QUEUE_DATA_FILE, text);
    _isQueueFileAbsorbed = false;
}

void TundrelCore::RebuildQueue() {
    try {
        auto stored = ReadQueueFile(true);
        if (!stored) {
            _isQueueFileAbsorbed = true;
            return;
        }
        TundrelLog::Log("APP STATE", fmt::format("QUEUE <- {} requests", stored->size()));
        for (TundrelRequest& request : *stored) request.tryCount = 0;
        // Requests that failed while the file was being written stay beside those read back, once each.
        MergeInto(*stored, std::exchange(_failedQueue, {}));
        _failedQueue = std::move(*stored);
        _isQueueFileAbsorbed = true;
    } catch (const std::exception& error) {
        TundrelLog::LogError("APP STATE", std::string("Error rebuilding queue: ") + error.what());
        _failedQueue.clear();
    }
}

}  // namespace publisher
