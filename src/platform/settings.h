#pragma once

#include "engine/core/files.h"
#include "engine/core/json.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

using engine::JsonFields;
using engine::Path;

/// Base addresses of the outside services. An empty one is unset: requests to it fail at once, touching no network.
struct Hosts {
    std::string api;  ///< The publisher's backend.
    std::string api_dev;
    std::string live_ops;
    std::string push;
    std::string studio;  ///< The studio's analytics service.
    std::string social;
    std::string social_dev;
    std::string chat;  ///< wss, or ws on loopback.
    std::string chat_dev;

    void Fields(JsonFields& field);
};

struct StudioSettings {
    std::string app_id;
    std::string auth_key;

    void Fields(JsonFields& field) { field("app_id", app_id)("auth_key", auth_key); }
};

/// How the local ad layer behaves in place of a mediation network.
struct LocalAdsSettings {
    bool fill = true;       ///< Whether ads load at all.
    bool display = true;    ///< Whether loaded ads show.
    double revenue = 0.01;  ///< Dollars for each impression.

    void Fields(JsonFields& field) { field("fill", fill)("display", display)("revenue", revenue); }
};

/// Ids of the outside services behind the publisher's adapters. The client token is never logged.
struct ThirdPartyIds {
    std::string social_network_app_id;
    std::string social_network_client_token;
    std::string attribution_app_key;
    std::string support_domain;
    std::string support_app_id;

    void Fields(JsonFields& field);
};

/// The build's outside identity: hosts, ids and secrets, from one JSON file written by hand. Never logged.
struct Settings {
    std::string game_id;
    std::string game_secret;  ///< The key of every request signature.
    Hosts hosts;
    std::optional<StudioSettings> studio;  ///< None when the file has no "studio" section; offline, empty values.
    LocalAdsSettings local_ads;
    ThirdPartyIds third_party;
    std::string terms_of_service_url;
    std::string privacy_policy_url;
    std::string support_email;                          ///< Where the support view's mail goes.
    std::string bundle = "com.tallyball.game";          ///< The application identifier.
    std::string consent_ruleset_id = "tallyball_eea1";  ///< The consent platform's ruleset.
    std::string consent_header_image_url;               ///< The consent banner's header; empty: the platform's own.

    void Fields(JsonFields& field);

    /// Without a file: a random id and secret made by the build, and no host.
    static Settings Offline();
    /// Throws `engine::JsonError` or `engine::FileError` with the file and the field named.
    static Settings Read(const Path& file);

    /// What the program runs on; `Offline()` until it is set.
    static const Settings& Current();
    static void Use(Settings settings);

    /// The host's base address followed by the path, or empty when the host is unset.
    static std::string Url(std::string_view base, std::string_view path);
    /// True when no host is set at all.
    bool IsOffline() const;
};

/// Made by the build, and the same for every run of it.
std::string_view OfflineGameId();
std::string_view OfflineGameSecret();
std::string_view AppVersion();
std::string_view BuildNumber();

/// True for an http or https address (ws or wss when `isSocket`) with a host, where the plain forms name loopback.
bool IsAcceptableBase(std::string_view url, bool isSocket);
/// "localhost", or an address literal in 127.0.0.0/8 or ::1; a name that only begins like one is none.
bool IsLoopbackHost(std::string_view host);

}  // namespace platform
