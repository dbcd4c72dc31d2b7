#pragma once

#include "engine/core/json.h"
#include "engine/core/lifetime.h"
#include "engine/core/task.h"
#include "engine/net/http.h"
#include "social/core/endpoints.h"

#include <string>
#include <string_view>

/// What the social client takes from the publisher's SDK: its core, which hosts the requests, the common request
/// fields, its remote configuration and its counters.
namespace social::sdk {

/// The hosts of one deployment of the social backend, from the settings.
SocialHosts Hosts(bool isDevelopment);

/// True once the SDK's core exists; without it no social request is sent.
bool HasCore();
/// What the requests belong to: the SDK's core, so that they end with it.
engine::Lifetime RequestOwner();
/// A plain GET: no body and no signature.
engine::Task<engine::HttpResponse> GetPlain(std::string url, int timeoutSeconds);

/// The SDK's common request fields, filled for its current session; empty without a core.
engine::Json CommonFields();
std::string UserId();
/// The level counter of the SDK.
int CurrentLevel();

/// Read from the SDK's remote configuration at every call.
int RemoteInt(std::string_view key, int fallback);
bool RemoteBool(std::string_view key, bool fallback);
float RemoteFloat(std::string_view key, float fallback);

}  // namespace social::sdk
