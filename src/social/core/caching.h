#pragma once

#include "engine/core/errors.h"
#include "engine/core/time.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace social {

/// One value fetched from a backend and handed out while it is fresh. Callers that ask while it is stale or missing
/// wait for the one fetch in flight. Hold it in a `std::shared_ptr`: a fetch keeps its cache alive until it reports.
template <class T>
class GenericCachingSystem : public std::enable_shared_from_this<GenericCachingSystem<T>> {
public:
    using Response = std::function<void(std::shared_ptr<T>)>;
    using ErrorCallback = std::function<void(const std::string&)>;
    /// Starts one fetch. It must later call exactly one of the two.
    using DataRequestAction = std::function<void(Response onData, ErrorCallback onError)>;

    GenericCachingSystem(DataRequestAction dataRequestAction, int cachingIntervalSeconds)
        : _dataRequestAction(std::move(dataRequestAction)), _cachingIntervalSeconds(cachingIntervalSeconds) {}
    GenericCachingSystem(DataRequestAction dataRequestAction, int cachingIntervalSeconds, std::shared_ptr<T> initValues)
        : GenericCachingSystem(std::move(dataRequestAction), cachingIntervalSeconds) {
        _cachedData = std::move(initValues);
        _lastCachingTime = engine::Time::UtcMilliseconds();
    }
    virtual ~GenericCachingSystem() = default;

    /// Answers now while the value is fresh, else after the next fetch that succeeds. `onError` may be empty; it
    /// hears only of a fetch that this call started.
    void GetData(Response response, ErrorCallback onError) {
        if (_cachedData && AgeMilliseconds() <= std::int64_t{_cachingIntervalSeconds} * 1000) {
            response(_cachedData);
            return;
        }
        _waitingResponses.push_back(std::move(response));
        if (_requestInProgress) return;
        _requestInProgress = true;
        const std::uint64_t fetch = ++_fetches;
        auto self = this->shared_from_this();
        _dataRequestAction([self, fetch](std::shared_ptr<T> value) { self->Deliver(fetch, std::move(value)); },
                           [self, fetch, onError](const std::string& error) { self->Fail(fetch, onError, error); });
    }

    /// Forgets the value and the waiting callers, who are never answered.
    void ClearCache() {
        _cachedData = nullptr;
        _requestInProgress = false;
        _lastCachingTime = NeverCached;
        _waitingResponses.clear();
    }

    bool IsRequestInProgress() const { return _requestInProgress; }

private:
    static constexpr std::int64_t NeverCached = std::numeric_limits<std::int64_t>::min();

    std::int64_t AgeMilliseconds() const {
        if (_lastCachingTime == NeverCached) return std::numeric_limits<std::int64_t>::max();
        return engine::Time::UtcMilliseconds() - _lastCachingTime;
    }

    // A fetch that was started before a clearing still delivers, but only the current one ends the wait.
    void EndFetch(std::uint64_t fetch) {
        if (fetch == _fetches) _requestInProgress = false;
    }

    void Deliver(std::uint64_t fetch, std::shared_ptr<T> value) {
        _lastCachingTime = engine::Time::UtcMilliseconds();
        _cachedData = std::move(value);
        EndFetch(fetch);
        // Taken out first: a callback may ask again, and its request joins a fresh queue.
        const auto waiting = std::exchange(_waitingResponses, {});
        const std::shared_ptr<T> delivered = _cachedData;
        for (const Response& response : waiting)
            if (response) engine::Guarded(typeid(GenericCachingSystem), [&] { response(delivered); });
    }

    void Fail(std::uint64_t fetch, const ErrorCallback& onError, const std::string& error) {
        EndFetch(fetch);
        if (onError) engine::Guarded(typeid(GenericCachingSystem), [&] { onError(error); });
    }

    DataRequestAction _dataRequestAction;
    int _cachingIntervalSeconds = 0;
    std::shared_ptr<T> _cachedData;
    std::int64_t _lastCachingTime = NeverCached;  ///< UTC milliseconds of the wall clock.
    std::vector<Response> _waitingResponses;
    bool _requestInProgress = false;
    std::uint64_t _fetches = 0;
};

}  // namespace social
