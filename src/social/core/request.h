#pragma once

#include "engine/core/errors.h"
#include "engine/core/json.h"
#include "engine/core/task.h"
#include "engine/net/http.h"
#include "social/core/endpoints.h"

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

/// A transfer that completed without an HTTP error status.
template <class T>
struct GenericResponse {
    std::int64_t responseCode = 0;
    std::optional<std::string> errorMessage;  ///< Set for a status outside 200 to 299.
    std::optional<T> data;                    ///< Absent for an empty body.
};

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
Task<engine::HttpResponse> Transfer(std::string url, std::string body, int timeoutSeconds);
std::optional<std::string> StatusError(int status);
}  // namespace detail

/// The reply body read as `T`; absent for an empty body. Throws `JsonError` for one that does not fit.
template <class T>
GenericResponse<T> ReadResponse(const engine::HttpResponse& response) {
    GenericResponse<T> read{.responseCode = response.status, .errorMessage = detail::StatusError(response.status)};
    if (!response.body.empty()) read.data = engine::FromJsonText<T>(response.body);
    return read;
}

/// Posts the signed body and, when the transfer ends, calls exactly one of the callbacks (or none, when that one is
/// unset): `onError` for a transport failure or a reply that cannot be read as `T`, `onFailedResponse` for an HTTP
/// error status, else `onResponse`.
template <class T>
Task<> PostWithResponseSocial(std::string url, std::string body, SenderCallbacks<T> callbacks, int timeoutSeconds) {
    const engine::HttpResponse response = co_await detail::Transfer(std::move(url), std::move(body), timeoutSeconds);
    if (response.IsTransportError()) co_return CallHost(callbacks.onError, response.error);
    if (response.IsHttpError()) co_return CallHost(callbacks.onFailedResponse, response);
    std::optional<GenericResponse<T>> read;
    try {
        read = ReadResponse<T>(response);
    } catch (const std::exception& error) {
        co_return CallHost(callbacks.onError, std::string(error.what()));
    }
    CallHost(callbacks.onResponse, std::move(*read));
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
    const engine::HttpResponse response = co_await detail::Transfer(std::move(url), std::move(body), timeoutSeconds);
    if (response.IsTransportError()) throw std::runtime_error(response.error);
    if (response.IsHttpError()) throw std::runtime_error(ErrorText(GetTournamentErrorResponse(response)));
    GenericResponse<T> read = ReadResponse<T>(response);
    if (read.responseCode != 200 && read.responseCode != 201) throw std::runtime_error(read.errorMessage.value_or(""));
    co_return std::move(read.data);
}

}  // namespace social
