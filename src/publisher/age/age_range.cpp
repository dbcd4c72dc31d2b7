/*
 * Turns the age results of the iOS and Android native sides into events for listeners and into
 * JSON for the backend. A platform handler parses the text, reports a custom event and raises
 * `OnAgeRangeReceived` with the text as it came; bad input goes to `OnAgeRangeError` instead. The
 * two `ForInit` handlers record the outcome for start-up in the core's `_lastAgeRangeResult` and
 * `_ageRangeRequestDone`. The backend converters stand apart from the events: they rename keys and
 * give none on bad input.
 */
#include "publisher/age/age_range.h"

#include "publisher/core/tundrel_core.h"
#include "publisher/core/tundrel_log.h"
#include "publisher/events/tundrel.h"

#include <fmt/format.h>

namespace publisher {
namespace {

constexpr std::string_view Tag = "AGE_RANGE";

// Logs the error and raises the same text to listeners. It does not stop the caller, which has to
// return by itself.
void Fail(const std::string& error) {
    TundrelLog::LogError(Tag, error);
    TundrelCore::OnAgeRangeError().Raise(error);
}

/// The error member of a result object, if it has one.
std::optional<std::string> ErrorOf(const Json& result) {
    // A result that is no object has no error member here; `ParseResult` then rejects it with its
    // own message.
    if (!result.is_object() || !result.contains("error")) return std::nullopt;
    const Json& error = result["error"];
    // A text error is passed on bare and any other shape as its JSON text. The member's presence
    // is what counts, so a null error is still an error.
    return error.is_string() ? error.get<std::string>() : DumpJson(error);
}

/// Parses a result: none, with the error raised, when it is empty, holds an error or is not an object.
std::optional<Json> ParseResult(const std::string& jsonResult, std::string_view parseFailure) {
    if (jsonResult.empty()) {
        Fail("Empty age range result");
        return std::nullopt;
    }
    Json result;
    try {
        result = ParseJson(jsonResult);
    } catch (const std::exception& error) {
        Fail(fmt::format("{}{}", parseFailure, error.what()));
        return std::nullopt;
    }
    // Checked before the object test so that the native side's own error reaches the listeners.
    // `Fail` is not used because the log line gets a prefix that the raised text must not have.
    if (const auto error = ErrorOf(result)) {
        TundrelLog::LogError(Tag, "Error: " + *error);
        TundrelCore::OnAgeRangeError().Raise(*error);
        return std::nullopt;
    }
    // Valid JSON can still be an array or a number: `[1]` parses, has no error member and ends
    // here.
    if (!result.is_object()) {
        Fail("Invalid age range data");
        return std::nullopt;
    }
    return result;
}

// Copies one member under its backend name. An absent member is left out of the target rather than
// written as null, while a member that is present and null is copied as null.
void Copy(const Json& from, std::string_view name, Json& to, std::string_view backendName) {
    if (const auto found = from.find(name); found != from.end()) to[std::string(backendName)] = *found;
}

/// Null for an empty input, an error result or one that is no object.
std::optional<Json> ParseForConversion(const std::string& rawJson) {
    // Unlike `ParseResult`, this neither logs nor raises: a conversion that fails just has nothing
    // to send.
    if (rawJson.empty()) return std::nullopt;
    try {
        Json result = ParseJson(rawJson);
        if (!result.is_object() || result.contains("error")) return std::nullopt;
        return result;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

AgeRangeCheckDisplayRequest AgeRangeCheckDisplayRequest::Create(std::int64_t sessionId) {
    AgeRangeCheckDisplayRequest request;
    request.FillBaseData(sessionId);
    return request;
}

// The event is allocated on first use and never deleted, so code that still runs while statics are
// destroyed can use it. `OnAgeRangeError` works the same way.
Event<const std::string&>& TundrelCore::OnAgeRangeReceived() {
    static auto& event = *new Event<const std::string&>;
    return event;
}

Event<const std::string&>& TundrelCore::OnAgeRangeError() {
    static auto& event = *new Event<const std::string&>;
    return event;
}

void TundrelCore::OniOSAgeRangeResult(const std::string& jsonResult) {
    const auto result = ParseResult(jsonResult, "Failed to parse age range result: ");
    if (!result) return;
    AgeRangeIOSResult parsed;
    // Text that parsed can still hold a member of the wrong type, so the conversion to the struct
    // needs its own catch.
    try {
        parsed = FromJson<AgeRangeIOSResult>(*result);
    } catch (const std::exception& error) {
        return Fail(fmt::format("Failed to parse age range result: {}", error.what()));
    }
    if (parsed.response.empty()) return Fail("Invalid age range data");
    // A bound without a value is reported as 0: a lower bound of 18 with no upper one goes out as
    // 18 and 0. The raised JSON keeps the difference between no bound and 0.
    Params params = Params::New()
                        .Set("response", parsed.response)
                        .Set("lower_bound", parsed.range.lowerBound.value_or(0))
                        .Set("upper_bound", parsed.range.upperBound.value_or(0));
    Tundrel::CustomEvent("age_range_data", -1, "", 0, &params);
    TundrelLog::Log(Tag, fmt::format("Age range received: {} {}-{}", parsed.response,
                                     parsed.range.lowerBound.value_or(0), parsed.range.upperBound.value_or(0)));
    // Listeners get the original text, not the parsed struct, so it still has the keys that
    // `IosAgeRangeToBackendFormat` looks for.
    OnAgeRangeReceived().Raise(jsonResult);
}

void TundrelCore::OnAndroidAgeRangeResult(const std::string& jsonResult) {
    TundrelLog::Log(Tag, "Received result: " + jsonResult);
    const auto result = ParseResult(jsonResult, "Failed to parse result: ");
    if (!result) return;
    AgeRangeAndroidResult parsed;
    try {
        parsed = FromJson<AgeRangeAndroidResult>(*result);
    } catch (const std::exception& error) {
        return Fail(fmt::format("Failed to parse result: {}", error.what()));
    }
    if (parsed.userStatus.empty()) return;
    Params params = Params::New()
                        .Set("user_status", parsed.userStatus)
                        .Set("age_lower", parsed.ageLower.value_or(0))
                        .Set("age_upper", parsed.ageUpper.value_or(0));
    Tundrel::CustomEvent("age_range_data", -1, "", 0, &params);
    TundrelLog::Log(Tag, fmt::format("Age range received: {} {}-{}", parsed.userStatus, parsed.ageLower.value_or(0),
                                     parsed.ageUpper.value_or(0)));
    OnAgeRangeReceived().Raise(jsonResult);
}

// Done means that an answer came, good or bad; whether `_lastAgeRangeResult` holds a value tells
// the two apart.
void TundrelCore::OnAgeRangeReceivedForInit(const std::string& ageRange) {
    _lastAgeRangeResult = ageRange;
    _ageRangeRequestDone = true;
}

void TundrelCore::OnAgeRangeErrorForInit(const std::string& error) {
    // Drops the result of an earlier request, so that a failed one cannot be read together with an
    // old age range.
    _lastAgeRangeResult.reset();
    _ageRangeRequestDone = true;
    Params params = Params::New().Set("error", error);
    Tundrel::CustomEvent("age_range_error", -1, "", 0, &params);
}

// Flattens the nested range into the top level:
// `{"response":"r","range":{"lowerBound":13,"upperBound":15}}` becomes
// `{"response":"r","lower_bound":13,"upper_bound":15}`.
std::optional<Json> TundrelCore::IosAgeRangeToBackendFormat(const std::string& rawJson) {
    const auto result = ParseForConversion(rawJson);
    if (!result) return std::nullopt;
    Json backend = Json::object();
    Copy(*result, "response", backend, "response");
    // Without a range object the backend gets the response alone.
    if (const auto range = result->find("range"); range != result->end() && range->is_object()) {
        Copy(*range, "lowerBound", backend, "lower_bound");
        Copy(*range, "upperBound", backend, "upper_bound");
        Copy(*range, "ageRangeDeclaration", backend, "age_range_declaration");
        Copy(*range, "activeParentalControls", backend, "active_parental_controls");
        Copy(*range, "parentalControlsRawValue", backend, "parental_controls_raw_value");
    }
    return backend;
}

// The Android result is already flat, so keys are just renamed. An object with none of these keys
// gives an empty object, not none.
std::optional<Json> TundrelCore::AndroidAgeRangeToBackendFormat(const std::string& rawJson) {
    const auto result = ParseForConversion(rawJson);
    if (!result) return std::nullopt;
    Json backend = Json::object();
    Copy(*result, "userStatus", backend, "user_status");
    Copy(*result, "ageLower", backend, "age_lower");
    Copy(*result, "ageUpper", backend, "age_upper");
    Copy(*result, "installId", backend, "install_id");
    Copy(*result, "mostRecentApprovalDate", backend, "most_recent_approval_date");
    return backend;
}

void AgeRangeManager::RequestAgeRange() {
    // The event goes out before the availability test below, so an unavailable API is counted as
    // well.
    Params params = Params::New().Set("api_available", IsApiAvailable() ? "True" : "False");
    Tundrel::CustomEvent("age_api_available", -1, "", 0, &params);
    if (!IsApiAvailable()) TundrelLog::LogError(Tag, "API is not available");
}

}  // namespace publisher
