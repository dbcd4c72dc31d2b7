/*
 * Checks and holds the configuration that the program's outside requests are built from. A file
 * goes through `Read`, whose `Fields` methods fill the members and then test each address with
 * `IsAcceptableBase`; `Use` then makes the result current. Until that happens, `Current` gives the
 * offline values, in which no host is set. Callers join a base from the current settings with a
 * path through `Url`, which keeps an unset host recognisable as an empty string.
 */
#include "platform/settings.h"

#include "engine/core/strings.h"

#include <arpa/inet.h>

#include <array>
#include <optional>

namespace platform {
namespace {

using namespace engine;

// Both parts are kept in lower case, so later comparisons with "https" or "ws" need not care how
// the address was typed.
struct Address {
    std::string scheme;
    std::string host;
};

/// Splits "scheme://host[:port][/path]"; nothing for anything else.
std::optional<Address> ParseAddress(std::string_view url) {
    const auto schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos || schemeEnd == 0) return std::nullopt;
    std::string_view rest = url.substr(schemeEnd + 3);
    // The path is cut off before the test for '@', so an '@' in a path or query is accepted and
    // one before the host is not. With no delimiter, `substr` keeps the whole rest.
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (rest.find('@') != std::string_view::npos) return std::nullopt;  // no credentials in an address
    std::string_view host = rest;
    if (host.starts_with('[')) {
        const auto close = host.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        host = host.substr(1, close - 1);
    } else {
        host = host.substr(0, host.find(':'));
    }
    if (host.empty()) return std::nullopt;
    return Address{ToLower(url.substr(0, schemeEnd)), ToLower(host)};
}

// An empty address passes, because empty means unset and not wrong.
void CheckBase(JsonFields& field, std::string_view name, const std::string& url, bool isSocket = false) {
    field.Check(name, url.empty() || IsAcceptableBase(url, isSocket),
                isSocket ? "must be a wss address, or ws on loopback"
                         : "must be an https address, or http on loopback");
}

// Allocated once and never freed, so references from `Current` hold even while static objects are
// destroyed at exit.
Settings& Active() {
    static Settings& settings = *new Settings(Settings::Offline());
    return settings;
}

}  // namespace

void Hosts::Fields(JsonFields& field) {
    field("api", api)("api_dev", api_dev)("live_ops", live_ops)("push", push)("studio", studio)("social", social);
    field("social_dev", social_dev)("chat", chat)("chat_dev", chat_dev);
    // The checks look at the members' values, so they come after the reads above. A new host needs
    // an entry here or in the socket checks below, and one in `IsOffline`.
    for (auto [name, url] : {std::pair{"api", &api},
                             {"api_dev", &api_dev},
                             {"live_ops", &live_ops},
                             {"push", &push},
                             {"studio", &studio},
                             {"social", &social},
                             {"social_dev", &social_dev}})
        CheckBase(field, name, *url);
    CheckBase(field, "chat", chat, true);
    CheckBase(field, "chat_dev", chat_dev, true);
}

void ThirdPartyIds::Fields(JsonFields& field) {
    field("social_network_app_id", social_network_app_id)("social_network_client_token", social_network_client_token);
    field("attribution_app_key", attribution_app_key)("support_domain", support_domain)("support_app_id",
                                                                                        support_app_id);
}

void Settings::Fields(JsonFields& field) {
    field.Required("game_id", game_id).Required("game_secret", game_secret);
    // Catches a field that is present but blank, which being required does not rule out.
    field.Check("game_id", !IsBlank(game_id), "must not be empty");
    field.Check("game_secret", !IsBlank(game_secret), "must not be empty");
    field("hosts", hosts)("studio", studio)("local_ads", local_ads)("third_party", third_party);
    field("terms_of_service_url", terms_of_service_url)("privacy_policy_url", privacy_policy_url);
    field("support_email", support_email)("bundle", bundle);
    CheckBase(field, "terms_of_service_url", terms_of_service_url);
    CheckBase(field, "privacy_policy_url", privacy_policy_url);
    field("consent_ruleset_id", consent_ruleset_id)("consent_header_image_url", consent_header_image_url);
    CheckBase(field, "consent_header_image_url", consent_header_image_url);
}

Settings Settings::Offline() {
    Settings settings;
    settings.game_id = OfflineGameId();
    settings.game_secret = OfflineGameSecret();
    settings.studio = StudioSettings{};
    return settings;
}

Settings Settings::Read(const Path& file) {
    return ReadHandWrittenJson<Settings>(file);
}

const Settings& Settings::Current() {
    return Active();
}

void Settings::Use(Settings settings) {
    // Assigns into the same object: references from `Current` stay valid and show the new values,
    // but views into the old strings do not survive.
    Active() = std::move(settings);
}

std::string Settings::Url(std::string_view base, std::string_view path) {
    if (base.empty()) return "";
    while (base.ends_with('/')) base.remove_suffix(1);
    return std::string(base) + std::string(path);
}

bool Settings::IsOffline() const {
    return hosts.api.empty() && hosts.api_dev.empty() && hosts.live_ops.empty() && hosts.push.empty() &&
           hosts.studio.empty() && hosts.social.empty() && hosts.social_dev.empty() && hosts.chat.empty() &&
           hosts.chat_dev.empty();
}

bool IsAcceptableBase(std::string_view url, bool isSocket) {
    const auto address = ParseAddress(url);
    if (!address) return false;
    const std::string_view secure = isSocket ? "wss" : "https";
    const std::string_view plain = isSocket ? "ws" : "http";
    return address->scheme == secure || (address->scheme == plain && IsLoopbackHost(address->host));
}

// Decides on the parsed address and not on the text, so "127.example.com" fails both parses and is
// refused.
bool IsLoopbackHost(std::string_view host) {
    if (EqualsIgnoringCase(host, "localhost")) return true;
    // `inet_pton` needs a terminated string, which a view does not promise.
    const std::string text(host);
    std::array<unsigned char, 16> address{};
    if (inet_pton(AF_INET, text.c_str(), address.data()) == 1) return address[0] == 127;
    if (inet_pton(AF_INET6, text.c_str(), address.data()) == 1) {
        constexpr std::array<unsigned char, 16> Loopback{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
        return address == Loopback;
    }
    return false;
}

}  // namespace platform
