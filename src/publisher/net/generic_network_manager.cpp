/*
 * Prepares signed HTTP requests and logs finished exchanges for the sender templates that derive
 * from this class. The constructor copies the credentials once, so an instance keeps what it found
 * then, even if a core appears later. CreateRequest signs with that copy, and LogRequest writes
 * the URL, the status and the body sizes.
 */
#include "publisher/net/generic_network_manager.h"

#include "platform/settings.h"
#include "publisher/core/tundrel_core.h"
#include "publisher/core/tundrel_log.h"
#include "publisher/core/utils.h"

#include <fmt/format.h>

namespace publisher {

SignedRequests::SignedRequests() {
    if (const TundrelCore* core = TundrelCore::Instance()) {
        _gameID = core->gameID;
        _gameSecret = core->gameSecret;
    } else {
        _gameID = platform::Settings::Current().game_id;
        _gameSecret = platform::Settings::Current().game_secret;
    }
}

engine::HttpRequest SignedRequests::CreateRequest(std::string url, std::optional<std::string> body, bool isPut) const {
    engine::HttpRequest request;
    request.method = isPut ? "PUT" : body ? "POST" : "GET";
    request.url = std::move(url);
    // "Content-Encoding" is what the backend expects to see, although the body is sent as it is.
    request.headers = {{"Content-Type", "application/json"},
                       {"Content-Encoding", "gzip"},
                       {"Authorization", Utils::SignString(body.value_or(""), _gameSecret)},
                       {"GameID", _gameID}};
    // Moved only after the signature above has read the body; an earlier move would sign whatever
    // the move left behind.
    request.body = std::move(body);
    return request;
}

void SignedRequests::LogRequest(const std::string& url, const std::optional<std::string>& body,
                                const engine::HttpResponse* response) {
    TundrelLog::Log("WEB_REQUEST", "URL: " + url);
    TundrelLog::Log("WEB_REQUEST", fmt::format("BODY:{} bytes", body ? body->size() : 0));
    // A null response is logged as code 0 and gets no body line below.
    TundrelLog::Log("WEB_REQUEST", fmt::format("RES CODE:{}", response ? response->status : 0));
    if (response && !response->IsTransportError())
        TundrelLog::Log("WEB_REQUEST", fmt::format("RES BODY:{} bytes", response->body.size()));
}

}  // namespace publisher
