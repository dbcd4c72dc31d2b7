#include "publisher/queue/request_queue.h"

#include "publisher/bridge/tundrel_android.h"
#include "publisher/core/tundrel_core.h"
#include "publisher/core/tundrel_log.h"
#include "publisher/core/utils.h"

#include "engine/core/files.h"

#include <fmt/format.h>

#include <cmath>
#include <unordered_set>

namespace publisher {
namespace {

/// A request's address and body, which tell it apart: a view into a request that stays in place.
struct RequestKey {
    std::string_view url;
    std::string_view data;

    bool operator==(const RequestKey&) const = default;
};

struct RequestKeyHash {
    std::size_t operator()(const RequestKey& key) const {
        const std::hash<std::string_view> hash;
        return hash(key.data) * 31 + hash(key.url);
    }
};

/// Adds the requests that `list` lacks, in their order, in one pass over each: a queue file of any length is merged in
/// time that grows with its length.
void MergeInto(std::vector<TundrelRequest>& list, std::vector<TundrelRequest> more) {
    // Reserved first, so that the keys' views stay valid while the list grows.
    list.reserve(list.size() + more.size());
    std::unordered_set<RequestKey, RequestKeyHash> kept;
    kept.reserve(list.capacity());
    for (const TundrelRequest& request : list) kept.insert({request.url, request.data});
    for (TundrelRequest& request : more) {
        if (kept.contains({request.url, request.data})) continue;
        list.push_back(std::move(request));
        kept.insert({list.back().url, list.back().data});
    }
}

/// Leaves out of `list` every request that `gone` holds.
void RemoveEach(std::vector<TundrelRequest>& list, const std::vector<TundrelRequest>& gone) {
    if (gone.empty()) return;
    std::unordered_set<RequestKey, RequestKeyHash> keys;
    keys.reserve(gone.size());
    for (const TundrelRequest& request : gone) keys.insert({request.url, request.data});
    std::erase_if(list, [&](const TundrelRequest& request) { return keys.contains({request.url, request.data}); });
}

/// A request from the native side's failure text, holding its bare body again.
TundrelRequest FromFailureText(const std::string& json) {
    auto request = FromJsonText<TundrelRequest>(json);
    request.data = FromJsonText<TundrelData>(request.data).data;
    return request;
}

/// What the native side still has to post, as requests.
std::vector<TundrelRequest> HeldByNativeSide() {
    std::vector<TundrelRequest> held;
    for (const std::string& text : TundrelAndroid::HeldPosts()) {
        try {
            held.push_back(FromFailureText(text));
        } catch (const std::exception& error) {
            TundrelLog::LogError("APP STATE", error.what());
        }
    }
    return held;
}

/// The requests in the queue file; nothing for a missing or damaged one.
std::optional<std::vector<TundrelRequest>> ReadQueueFile(bool isDamageLogged) {
    const auto text = Utils::ReadFromFile(RequestQueue::FileName);
    if (!text || text->empty()) return std::nullopt;
    try {
        return FromJsonText<QueueData>(*text).queue;
    } catch (const JsonError& error) {
        if (isDamageLogged)
            TundrelLog::LogError("APP STATE", std::string("Failed to deserialize queue data: ") + error.what());
        // Kept beside it, as every file that cannot be read, before the queue starts empty.
        SetAside(DataFolder() / std::string(RequestQueue::FileName), error.what());
        Utils::SaveToFile(RequestQueue::FileName, "");
        return std::nullopt;
    }
}

}  // namespace

std::int64_t RetryPolicy::RetryDelay(const TundrelRequest& request) {
    // A negative count from a damaged file still gives one of the delays.
    const int step = ((request.tryCount % DelaySteps) + DelaySteps) % DelaySteps;
    return static_cast<std::int64_t>(std::pow(2.0, step) * 1000);
}

bool RetryPolicy::IsDue(const TundrelRequest& request, std::int64_t now) {
    return now - request.lastTryTS > RetryDelay(request);
}

RequestQueue::~RequestQueue() {
    EndLifetime();
}

void RequestQueue::AddToQueue(TundrelRequest request) {
    _queue.push_back(std::move(request));
}

void RequestQueue::ProcessQueues(bool force) {
    if (!force && (!_core.processQueues || !_core.sdkIsReady)) return;
    if (_core.openResponse.internal_config.request_logic_enabled) {
        if (processFailedBatch) BatchPost();
    } else {
        const std::int64_t now = Utils::Timestamp();
        for (std::size_t i = _failedQueue.size(); i-- > 0;) {
            if (!RetryPolicy::IsDue(_failedQueue[i], now)) continue;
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

Task<> RequestQueue::BatchPost() {
    if (_failedQueue.empty()) co_return;
    processFailedBatch = false;
    while (!_failedQueue.empty()) {
        TundrelLog::Log("BatchPost", "start new batch ");
        const std::int64_t now = Utils::Timestamp();
        const std::size_t first = _failedQueue.size() - std::min(RetryPolicy::BatchSize, _failedQueue.size());
        for (std::size_t i = _failedQueue.size(); i-- > first;) {
            if (!RetryPolicy::IsDue(_failedQueue[i], now)) continue;
            TundrelRequest due = std::move(_failedQueue[i]);
            _failedQueue.erase(_failedQueue.begin() + static_cast<std::ptrdiff_t>(i));
            if (_core.circuitBreakerEnabled) continue;
            TundrelLog::Log("BatchPost", "request: " + due.url);
            TundrelLog::Log("BatchPost", fmt::format("batch count: {}", _failedQueue.size()));
            Post(std::move(due));
        }
        TundrelLog::Log("BatchPost", "wait 10: ");
        co_await Seconds(RetryPolicy::BatchPauseSeconds);
    }
    processFailedBatch = true;
}

Task<> RequestQueue::Post(TundrelRequest request) {
    const std::int64_t now = Utils::Timestamp();
    TundrelLog::Log("POST WITH F&F", fmt::format("{} - {} -> {} : {} bytes", request.tryCount, now - request.lastTryTS,
                                                 request.url, request.data.size()));
    if (_core.openResponse.internal_config.reachability_check_enabled) {
        // Kept in sight while it waits, so that a save keeps it as it keeps what the native side holds.
        const auto waiting = _waitingForNetwork.insert(_waitingForNetwork.end(), request);
        co_await _core.WaitForNetwork();
        _waitingForNetwork.erase(waiting);
    }
    request.tryCount = SaturatingAdd(request.tryCount, 1);
    request.lastTryTS = Utils::Timestamp();
    const std::string envelope = _core.Envelope(request);
    TundrelAndroid::TundrelPost(request.url, envelope, _core.gameID, _core.Sign(envelope), request.tryCount);
    co_await NextFrame();
}

void RequestQueue::FailedRequest(const std::string& json) {
    try {
        TundrelRequest request = FromFailureText(json);
        request.lastTryTS = Utils::Timestamp();
        if (_failedQueue.size() < RetryPolicy::MaxFailedCount)
            _failedQueue.push_back(std::move(request));
        else
            TundrelLog::Log("POST WITH F&F", fmt::format("Failed Queue size -> {}", _failedQueue.size()));
    } catch (const std::exception& error) {
        TundrelLog::LogError("POST WITH F&F", error.what());
    }
}

void RequestQueue::SaveQueues() {
    while (!_queue.empty()) {
        _failedQueue.push_back(std::move(_queue.front()));
        _queue.pop_front();
    }
    // What an earlier save left in the file and was never read back stays in it, but for what was held then: that is
    // still held (and taken again below), or came back failed, or went through.
    std::vector<TundrelRequest> all;
    if (!_isQueueFileAbsorbed) {
        all = ReadQueueFile(false).value_or(std::vector<TundrelRequest>());
        RemoveEach(all, _heldAtSave);
    }
    MergeInto(all, std::exchange(_failedQueue, {}));
    // Posts waiting for a network or handed over but not yet sent would die with the process: the file keeps them too.
    // One under way may then go out twice; none is lost.
    _heldAtSave.assign(_waitingForNetwork.begin(), _waitingForNetwork.end());
    MergeInto(_heldAtSave, HeldByNativeSide());
    MergeInto(all, _heldAtSave);
    const std::string text = ToJsonText(QueueData{all});
    TundrelLog::Log("APP STATE", fmt::format("QUEUE -> {} requests", all.size()));
    Utils::SaveToFile(FileName, text);
    _isQueueFileAbsorbed = false;
}

void RequestQueue::RebuildQueue() {
    try {
        auto stored = ReadQueueFile(true);
        // What a post or the native side held at the save is still theirs in this run.
        const std::vector<TundrelRequest> held = std::exchange(_heldAtSave, {});
        if (!stored) {
            _isQueueFileAbsorbed = true;
            return;
        }
        RemoveEach(*stored, held);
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
