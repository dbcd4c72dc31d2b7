#pragma once

#include "engine/core/lifetime.h"
#include "engine/core/task.h"
#include "publisher/requests/tundrel_request.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <list>
#include <string>
#include <string_view>
#include <vector>

namespace publisher {

class TundrelCore;

/// When a failed report goes out again, and how the failed list is worked through: the one place to change either.
struct RetryPolicy {
    /// The failed list's length; later failures are dropped.
    static constexpr std::size_t MaxFailedCount = 250;
    /// Delays double from one second for this many tries, then start again.
    static constexpr int DelaySteps = 6;
    /// With the backend's request logic on, failed reports go out this many at a time, the last ones first.
    static constexpr std::size_t BatchSize = 10;
    static constexpr double BatchPauseSeconds = 3.0;  ///< Game time between two batches.

    /// Milliseconds after the last try: 2 to the power of the try count mod `DelaySteps`, in seconds.
    static std::int64_t RetryDelay(const TundrelRequest& request);
    /// More than the delay has passed since the last try, at `now` in milliseconds since 1970 UTC.
    static bool IsDue(const TundrelRequest& request, std::int64_t now);
};

/// The core's outgoing reports: those waiting for the next pass, those that failed and wait for their retry, and the
/// queue file in which both outlive the process. Posts go out through the native side, which reports failures back.
class RequestQueue final : public engine::Owner {
public:
    static constexpr std::string_view FileName = "TUNDREL_DATA_QUEUE_";

    explicit RequestQueue(TundrelCore& core) : _core(core) {}
    ~RequestQueue() override;

    std::deque<TundrelRequest> _queue;         ///< Waiting for the next pass, oldest first.
    std::vector<TundrelRequest> _failedQueue;  ///< Failed, in order of failure; retried from the last.
    bool processFailedBatch = true;            ///< No batch routine runs.

    void AddToQueue(TundrelRequest request);
    /// One pass: the due failed reports, then every waiting one. Without `force`, only once the core may post.
    void ProcessQueues(bool force);
    engine::Task<> BatchPost();
    engine::Task<> Post(TundrelRequest request);
    /// The native side's report of a failed post.
    void FailedRequest(const std::string& json);
    /// Writes everything not yet delivered to the file and empties the failed list.
    void SaveQueues();
    /// Takes the file's reports back as the failed list, each due one second after its last try.
    void RebuildQueue();

private:
    TundrelCore& _core;
    bool _isQueueFileAbsorbed = false;             ///< The file holds nothing that is not in memory too.
    std::list<TundrelRequest> _waitingForNetwork;  ///< In their post routines, not yet handed over.
    /// What posts waiting for a network and the native side still had to post at the last save, which the file holds
    /// too: sent after a restart, and left where they are while this run lasts.
    std::vector<TundrelRequest> _heldAtSave;
};

}  // namespace publisher
