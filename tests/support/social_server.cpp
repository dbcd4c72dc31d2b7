/*
 * Keeps a log of the requests that reach its routes and lets a POST through to its handler only
 * when its signature, game id and content type match. Each route is wrapped so that it passes
 * through `Answer`, which logs first and checks second, so refused requests can still be counted.
 * The queries copy the log under the mutex and check the signatures again on the copy.
 */
#include "support/social_server.h"

#include "engine/core/crypto.h"

#include <algorithm>

namespace test {

SocialServer::SocialServer(std::string gameId, std::string gameSecret)
    : _gameId(std::move(gameId)), _gameSecret(std::move(gameSecret)) {}

// Signs the body exactly as received, so both sides must hash the same bytes; the hex must match
// in letter case too.
bool SocialServer::IsSigned(const Received& request) const {
    const std::string signature = engine::ToHex(engine::HmacSha256(_gameSecret, request.body));
    return request.Header("Authorization") == signature && request.Header("GameID") == _gameId &&
           request.Header("Content-Type") == "application/json";
}

Reply SocialServer::Answer(const Received& request, const PlainHttpServer::Handler& handler) {
    {
        // Released before the handler runs, so a handler may itself ask for the logged requests.
        const std::scoped_lock lock(_mutex);
        _requests.push_back(request);
    }
    if (request.method == "POST" && !IsSigned(request))
        return Reply{.status = 401, .body = R"({"error_code":401,"msg":"bad signature"})"};
    return handler(request);
}

void SocialServer::On(const std::string& path, PlainHttpServer::Handler handler) {
    _server.On("POST", std::string(ApiBase) + path,
               [this, handler](const Received& request) { return Answer(request, handler); });
}

void SocialServer::On(const std::string& path, Reply reply) {
    On(path, [reply](const Received&) { return reply; });
}

void SocialServer::OnHealthCheck(Reply reply) {
    _server.On("GET", "/", [this, reply](const Received& request) {
        return Answer(request, [reply](const Received&) { return reply; });
    });
}

std::vector<Received> SocialServer::AllRequests() const {
    const std::scoped_lock lock(_mutex);
    return _requests;
}

std::vector<Received> SocialServer::Requests(const std::string& path) const {
    auto requests = AllRequests();
    // An unsigned request to the same path is dropped here as well.
    std::erase_if(requests, [&](const Received& request) {
        return request.path != std::string(ApiBase) + path || !IsSigned(request);
    });
    return requests;
}

int SocialServer::BadSignatures() const {
    const auto requests = AllRequests();
    return static_cast<int>(std::ranges::count_if(
        requests, [&](const Received& request) { return request.method == "POST" && !IsSigned(request); }));
}

}  // namespace test
