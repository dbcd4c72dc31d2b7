#pragma once

#include "engine/core/json.h"
#include "engine/core/scheduler.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/wait.h"
#include "engine/net/http.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace publisher {

/// A finished exchange of the signed sender, with its body read as `T`.
template <class T>
struct GenericResponse {
    std::int64_t responseCode = 0;
    std::optional<std::string> errorMessage;
    bool isNetworkError = false;
    bool isHttpError = false;
    std::optional<T> data;  ///< Nothing for an empty body.
};

/// What every signed request shares: the credentials, the headers and the log of an exchange.
class SignedRequests {
public:
    /// The core's credentials, or the settings' while there is no core.
    SignedRequests();

    /// POST with a body, GET without one, PUT when asked. The signature covers the body's bytes exactly.
    engine::HttpRequest CreateRequest(std::string url, std::optional<std::string> body, bool isPut) const;
    /// Sizes only: bodies carry tokens, PINs and ad-network keys.
    static void LogRequest(const std::string& url, const std::optional<std::string>& body,
                           const engine::HttpResponse* response);
    /// Reads a reply body; an empty one gives nothing. Throws the parser's error.
    template <class T>
    static GenericResponse<T> Read(const engine::HttpResponse& response) {
        GenericResponse<T> result{response.status, std::nullopt, false, false, std::nullopt};
        if (!response.body.empty()) result.data = engine::FromJsonText<T>(response.body);
        return result;
    }
    /// As `Read`, but a body too long to read within a frame is read on a thread of its own. Throws the same.
    template <class T>
    static engine::Task<GenericResponse<T>> ReadAside(engine::HttpResponse response) {
        if (response.body.size() > MostBytesReadInAFrame)
            return engine::OffMainThread<GenericResponse<T>>(
                [response = std::move(response)] { return Read<T>(response); });
        const engine::CompletionSource<GenericResponse<T>> read;
        try {
            read.SetResult(Read<T>(response));
        } catch (...) {
            read.SetError(std::current_exception());
        }
        return read.GetTask();
    }

    /// The most bytes of reply that a request of the signed sender takes: a reply record may say what its request may
    /// bring (`MaxReplyBytes`). The rest are the SDK's and the social backend's records and short lists, a few
    /// kilobytes each: a megabyte leaves them ample room.
    template <class T>
    static constexpr std::size_t ReplyLimit() {
        if constexpr (requires { T::MaxReplyBytes; })
            return T::MaxReplyBytes;
        else
            return DefaultReplyBytes;
    }
    static constexpr std::size_t DefaultReplyBytes = 1024 * 1024;
    /// Read at once: even a body of nothing but short names in one object, the slowest shape to read, takes half a
    /// millisecond at this size (a megabyte of it, 46 ms).
    static constexpr std::size_t MostBytesReadInAFrame = 16 * 1024;

protected:
    std::string _gameID;
    std::string _gameSecret;
};

/// Stops a task when the routine that waits for it ends, for whatever reason: nothing it started outlives it.
template <class T = void>
struct StoppedOnExit {
    engine::Task<T> task;
    explicit StoppedOnExit(engine::Task<T> started) : task(std::move(started)) {}
    StoppedOnExit(const StoppedOnExit&) = delete;
    StoppedOnExit& operator=(const StoppedOnExit&) = delete;
    ~StoppedOnExit() { task.Stop(); }
};

/// Sends a signed JSON body and hands the reply, read as `T`, to callbacks: requests whose answer the SDK needs. The
/// routines run on their owner, normally the core, and end with it; every outcome goes through the callbacks.
template <class T>
class GenericNetworkManager : public SignedRequests {
public:
    using OnResponse = std::function<void(const GenericResponse<T>&)>;
    using OnError = std::function<void(const std::string&)>;
    using OnFailedResponse = std::function<void(const engine::HttpResponse&)>;

    /// `timeout` is in game seconds: a pause stops it. Any failure gives "Request Error".
    engine::Task<> PostWithResponse(engine::Lifetime owner, std::string url, std::string body, OnResponse onResponse,
                                    OnError onError, std::optional<float> timeout = std::nullopt,
                                    bool isPut = false) const {
        // The request is made before the body moves on: arguments have no order among themselves.
        engine::HttpRequest request = CreateRequest(url, body, isPut);
        request.maxBodyBytes = ReplyLimit<T>();
        return SdkRoutine(owner, std::move(request), std::move(body), std::move(onResponse), std::move(onError),
                          timeout);
    }

    /// `timeout` is in whole real seconds, 0 for none. An error status goes to `onFailedResponse` alone.
    engine::Task<> PostWithResponseSocial(engine::Lifetime owner, std::string url, std::string body,
                                          OnResponse onResponse, OnError onError, int timeout, bool isPut,
                                          OnFailedResponse onFailedResponse) const {
        engine::HttpRequest request = CreateRequest(url, body, isPut);
        request.maxBodyBytes = ReplyLimit<T>();
        request.timeoutSeconds = std::max(timeout, 0);
        return SocialRoutine(owner, std::move(request), std::move(body), std::move(onResponse), std::move(onError),
                             std::move(onFailedResponse));
    }

private:
    static engine::Task<> SdkRoutine(engine::Lifetime, engine::HttpRequest request, std::string body,
                                     OnResponse onResponse, OnError onError, std::optional<float> timeout) {
        const StoppedOnExit<engine::HttpResponse> guard{engine::Http::Send(request)};
        const double start = engine::Time::Now();
        while (!guard.task.IsDone()) {
            if (timeout && engine::Time::Now() - start > *timeout) {
                if (onError) onError("Request timed out.");
                co_return;
            }
            co_await engine::NextFrame();
        }
        const engine::HttpResponse response = guard.task.Result();
        LogRequest(request.url, body, &response);
        if (response.IsTransportError() || response.IsHttpError()) {
            LogRequest(request.url, body, &response);
            if (onError) onError("Request Error");
            co_return;
        }
        if (!onResponse) co_return;
        try {
            onResponse(co_await ReadAside<T>(response));
        } catch (const engine::TaskCanceled&) {
            throw;
        } catch (const std::exception& error) {
            if (onError) onError(error.what());
        }
    }

    static engine::Task<> SocialRoutine(engine::Lifetime, engine::HttpRequest request, std::string body,
                                        OnResponse onResponse, OnError onError, OnFailedResponse onFailedResponse) {
        const StoppedOnExit<engine::HttpResponse> guard{engine::Http::Send(request)};
        while (!guard.task.IsDone()) co_await engine::NextFrame();
        const engine::HttpResponse response = guard.task.Result();
        LogRequest(request.url, body, &response);
        if (response.IsTransportError()) {
            if (onError) onError(response.error);
        } else if (response.IsHttpError()) {
            if (onFailedResponse) onFailedResponse(response);
        } else if (onResponse) {
            try {
                onResponse(co_await ReadAside<T>(response));
            } catch (const engine::TaskCanceled&) {
                throw;
            } catch (const std::exception& error) {
                if (onError) onError(error.what());
            }
        }
    }
};

}  // namespace publisher
