/*
 * Splits a websocket URL into the parts a connection needs, and tests header pairs for characters
 * that would break a request's lines. Parsing runs from left to right, through scheme, authority
 * and target; a failed check fills `problem` and returns nothing. Port, target and Host header are
 * put together last, after the checks, so `problem` stays untouched on success.
 */
#include "chat/transport/websocket_address.h"

#include "engine/core/strings.h"
#include "platform/settings.h"

#include <algorithm>

namespace chat {
namespace {

// Space fails too, because it separates the parts of a request line. Bytes from 0x80 up fail
// whether `char` is signed or not: as negative values on the first test, as large ones on the
// second.
bool IsPrintable(char character) {
    return character > ' ' && character < 0x7F;
}

bool IsHostCharacter(char character) {
    // `std::isalnum` is undefined for negative values, hence the cast.
    return std::isalnum(static_cast<unsigned char>(character)) || character == '-' || character == '.';
}

bool IsTokenCharacter(char character) {
    constexpr std::string_view Separators = "()<>@,;:\\\"/[]?={}";
    return IsPrintable(character) && Separators.find(character) == std::string_view::npos;
}

}  // namespace

bool IsSafeHeader(std::string_view name, std::string_view value) {
    const bool isSafeValue = std::ranges::none_of(value, [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
    // The name needs its own test for emptiness, since `all_of` is true for an empty range.
    return !name.empty() && std::ranges::all_of(name, IsTokenCharacter) && isSafeValue;
}

std::optional<WebSocketAddress> ParseWebSocketAddress(std::string_view url, std::string& problem) {
    WebSocketAddress address;
    const std::size_t schemeEnd = url.find("://");
    const std::string scheme = ToLower(url.substr(0, schemeEnd));
    if (schemeEnd == std::string_view::npos || (scheme != "ws" && scheme != "wss")) {
        problem = "The address must start with ws:// or wss://";
        return std::nullopt;
    }
    address.isSecure = scheme == "wss";
    std::string_view rest = url.substr(schemeEnd + 3);
    // `npos` is the largest value, so `min` picks whichever mark comes first, or `npos` when there
    // is neither. `chat:8080?x=1` gives the authority `chat:8080` and the target `?x=1`, which
    // later becomes `/?x=1`.
    const std::size_t authorityEnd = std::min(rest.find('/'), rest.find('?'));
    std::string_view authority = rest.substr(0, authorityEnd);
    const std::string_view target = authorityEnd == std::string_view::npos ? "" : rest.substr(authorityEnd);

    std::string_view port;
    if (authority.starts_with('[')) {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos) {
            problem = "The address has an unclosed IPv6 literal";
            return std::nullopt;
        }
        // For `[::1]:9000` the bracket closes at index 4, so the host is the 3 characters from
        // index 1 and the port starts at index 6.
        address.host = authority.substr(1, close - 1);
        if (authority.size() > close + 1) {
            if (authority[close + 1] != ':') {
                problem = "The address has a bad port";
                return std::nullopt;
            }
            port = authority.substr(close + 2);
        }
    } else {
        const std::size_t colon = authority.find(':');
        address.host = authority.substr(0, colon);
        if (colon != std::string_view::npos) port = authority.substr(colon + 1);
        // An emptied host is refused further down, after the port check, so a bad port is the
        // problem named when both are wrong.
        if (!std::ranges::all_of(address.host, IsHostCharacter)) address.host.clear();
    }
    const auto portNumber = ParseInt(port);
    // An empty port means the scheme's default. The digit test stands beside the range test so
    // that a sign or a space is refused whatever `ParseInt` makes of it.
    if (!port.empty() && (!portNumber || *portNumber < 1 || *portNumber > 65535 ||
                          !std::ranges::all_of(port, [](char c) { return c >= '0' && c <= '9'; }))) {
        problem = "The address has a bad port";
        return std::nullopt;
    }
    if (address.host.empty()) {
        problem = "The address has no valid host";
        return std::nullopt;
    }
    if (!std::ranges::all_of(target, IsPrintable)) {
        problem = "The address holds characters that a request line cannot carry";
        return std::nullopt;
    }
    if (!address.isSecure && !platform::IsLoopbackHost(address.host)) {
        problem = "Plain ws is allowed for loopback only";
        return std::nullopt;
    }
    address.port = port.empty() ? (address.isSecure ? "443" : "80") : std::string(port);
    address.target = target.empty() ? "/" : target.starts_with('?') ? "/" + std::string(target) : std::string(target);
    // Only the bracketed form can leave a colon in the host, as the other branch cuts at the first
    // one. The Host header gets the brackets back, and a port only when the URL named one.
    const bool isIpv6 = address.host.find(':') != std::string::npos;
    address.hostHeader = (isIpv6 ? "[" + address.host + "]" : address.host) + (port.empty() ? "" : ":" + address.port);
    return address;
}

}  // namespace chat
