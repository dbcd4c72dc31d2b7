#pragma once

#include "engine/core/errors.h"
#include "engine/core/json.h"
#include "engine/core/task.h"
#include "engine/net/http.h"
#include "publisher/net/generic_network_manager.h"
#include "social/core/endpoints.h"
#include "social/core/sdk_link.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

/// The one path of every request to the social backend, and the ways its features read the replies.
namespace social {
using engine::Json;
using engine::JsonFields;
using engine::Task;

/// The common fields of every social request body, and the time it was built.
struct SocialBaseData {
    Json common;
    std::int64_t requestId = 0;  ///< UTC milliseconds.

    SocialBaseData();
    void Fields(JsonFields& field);
};

/// The backend's error body.
struct TournamentErrorResponse {
    std::int64_t ErrorCode = 0;
    std::optional<std::string> Message;

    void Fields(JsonFields& field) { field("error_code", ErrorCode)("msg", Message); }
};

/// A transfer that completed without an HTTP error status, its body read as `T`.
template <class T>
using GenericResponse = publisher::GenericResponse<T>;

/// A finished request whose status was an HTTP error; its body stays readable.
using FailedRequest = engine::HttpResponse;

template <class T>
struct SenderCallbacks {
    std::function<void(GenericResponse<T>)> onResponse;
    std::function<void(std::string)> onError;  ///< Transport failures and replies that cannot be read.
    std::function<void(FailedRequest)> onFailedResponse;
};

template <class Record>
std::string PrepareBodyJson(const Record& data) {
    return engine::ToJsonText(data);
}

/// Reads the body of a failed request; never throws.
TournamentErrorResponse GetTournamentErrorResponse(const FailedRequest& request);
/// "Error {code}: {message}".
std::string ErrorText(const TournamentErrorResponse& error);

/// True when the social configuration names production, read anew on every call.
bool IsProductionEnvironment();

/// Calls a callback of the host. What it throws is logged and counted, and runs no other callback.
template <class Callback, class... Args>
void CallHost(const Callback& callback, Args&&... args) {
    if (callback) engine::Guarded(typeid(SocialBaseData), [&] { callback(std::forward<Args>(args)...); });
}

/// An unsigned GET of the backend's host. Logs the outcome under `tag`.
Task<bool> CheckServerHealth(std::string tag, int timeoutSeconds);

namespace detail {
inline constexpr std::string_view NoCore = "The SDK has not started: no social request is sent";
std::string StatusError(int status);
}  // namespace detail

/// Posts the signed body through the SDK's sender, on its core, and when the transfer ends calls exactly one of the
/// callbacks (or none, when that one is unset): `onError` for a transport failure or a reply that cannot be read as
/// `T`, `onFailedResponse` for an HTTP error status, else `onResponse`. Without the SDK's core `onError` hears so at
/// once.
template <class T>
void PostWithResponseSocial(std::string url, std::string body, SenderCallbacks<T> callbacks, int timeoutSeconds) {
    if (!sdk::HasCore()) return CallHost(callbacks.onError, std::string(detail::NoCore));
    publisher::GenericNetworkManager<T>().PostWithResponseSocial(
        sdk::RequestOwner(), std::move(url), std::move(body),
        [onResponse = std::move(callbacks.onResponse)](const GenericResponse<T>& response) {
            CallHost(onResponse, response);
        },
        [onError = std::move(callbacks.onError)](const std::string& error) { CallHost(onError, error); },
        timeoutSeconds, false,
        [onFailed = std::move(callbacks.onFailedResponse)](const FailedRequest& request) {
            CallHost(onFailed, request);
        });
}

/// The status check of the callback features: 200 hands on the data, 201 nothing, any other status the error text.
template <class T>
void HandleResponse(const GenericResponse<T>* response, const std::function<void(std::optional<T>)>& onResponse,
                    const std::function<void(std::string)>& onError) {
    if (!response) return CallHost(onError, std::string("Response is null"));
    if (response->responseCode == 201) return CallHost(onResponse, std::optional<T>());
    if (response->responseCode == 200) return CallHost(onResponse, response->data);
    CallHost(onError, response->errorMessage.value_or(""));
}

/// The status check of the callback features: 200 or 201 hands on the whole response, any other status the reply's
/// error text, and an HTTP error status "Error {code}: {message}".
template <class T>
SenderCallbacks<T> CheckedCallbacks(std::function<void(GenericResponse<T>)> onResponse,
                                    std::function<void(std::string)> onError) {
    return {
        .onResponse =
            [onResponse, onError](GenericResponse<T> response) {
                if (response.responseCode == 200 || response.responseCode == 201)
                    return CallHost(onResponse, std::move(response));
                CallHost(onError, response.errorMessage.value_or(""));
            },
        .onError = onError,
        .onFailedResponse =
            [onError](FailedRequest request) { CallHost(onError, ErrorText(GetTournamentErrorResponse(request))); },
    };
}

/// The awaited features: 200 or 201 gives the data (absent for an empty body); every failure throws
/// `std::runtime_error` with the transport text, the reply's error text or "Error {code}: {message}".
template <class T>
Task<std::optional<T>> MakeRequestAsync(std::string url, std::string body, int timeoutSeconds) {
    const engine::CompletionSource<std::optional<T>> source;
    SenderCallbacks<T> callbacks{
        .onResponse =
            [source](GenericResponse<T> response) {
                if (response.responseCode == 200 || response.responseCode == 201)
                    return source.SetResult(std::move(response.data));
                source.SetError(std::runtime_error(response.errorMessage.value_or("")));
            },
        .onError = [source](std::string error) { source.SetError(std::runtime_error(error)); },
        .onFailedResponse =
            [source](FailedRequest request) {
                source.SetError(std::runtime_error(ErrorText(GetTournamentErrorResponse(request))));
            },
    };
    PostWithResponseSocial<T>(std::move(url), std::move(body), std::move(callbacks), timeoutSeconds);
    co_return co_await source.GetTask();
}

}  // namespace social
