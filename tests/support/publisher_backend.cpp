/*
 * Plays the publisher's backend on top of `PlainHttpServer`. Each served path leads to `Answer`,
 * which checks the signature, unpacks the envelope, keeps the request and lets the test's handler
 * for that path reply. `Answer` runs on the server's connection threads, so the mutex guards the
 * kept requests, the handlers and the refusal count.
 */
#include "support/publisher_backend.h"

#include "engine/core/crypto.h"

namespace test {

PublisherBackend::PublisherBackend(std::string gameId, std::string gameSecret)
    : _gameId(std::move(gameId)), _gameSecret(std::move(gameSecret)) {
    for (const std::string path :
         {"/v3/open", "/v4/user", "/v3/event", "/v3/ad_event", "/v3/transaction", "/v3/session", "/v3/monitoring",
          "/health_check", "/v3/event/retrieve", "/api/v1/register", "/v3/tos/accept", "/v3/vppa/accept",
          "/v3/ccpa/status", "/v3/gdpr/status", "/v3/gdpr/pin", "/v3/storage/download", "/v3/settings",
          "/api/v2/collectibles"})
        Serve("POST", path);
    Serve("PUT", "/v3/storage/sync");
}

// Only paths registered here reach `Answer`. Others get the server's own 404 and are neither kept
// nor counted, even if `On` names them.
void PublisherBackend::Serve(const std::string& method, const std::string& path) {
    _server.On(method, path, [this](const Received& request) { return Answer(request); });
}

void PublisherBackend::On(const std::string& path, Reply reply) {
    On(path, [reply](const SignedRequest&) { return reply; });
}

void PublisherBackend::On(const std::string& path, std::function<Reply(const SignedRequest&)> handler) {
    const std::scoped_lock lock(_mutex);
    // The key is the path alone, so one handler answers for every method served on it.
    _handlers[path] = std::move(handler);
}

Reply PublisherBackend::Answer(const Received& request) {
    // The signature is the hex HMAC-SHA256 of the raw body, so it is checked on the bytes received
    // and not on parsed JSON. The content type must match exactly: one with a charset added is
    // refused.
    const bool isSigned =
        request.Header("GameID") == _gameId &&
        request.Header("Authorization") == engine::ToHex(engine::HmacSha256(_gameSecret, request.body)) &&
        request.Header("Content-Type") == "application/json";
    SignedRequest seen{request.path, nullptr, nullptr};
    try {
        seen.envelope = nlohmann::ordered_json::parse(request.body);
        // "data" is JSON inside a string, so it takes a second parse. If either parse fails, both
        // the envelope and the body end up null, yet a signed request is still kept.
        if (seen.envelope.is_object() && seen.envelope.contains("data") && seen.envelope["data"].is_string() &&
            !seen.envelope["data"].get<std::string>().empty())
            seen.body = nlohmann::ordered_json::parse(seen.envelope["data"].get<std::string>());
    } catch (const std::exception&) {
        seen.envelope = nullptr;
    }
    std::function<Reply(const SignedRequest&)> handler;
    {
        const std::scoped_lock lock(_mutex);
        if (!isSigned) {
            ++_refused;
            return Reply{.status = 401, .body = R"({"error":"bad signature"})"};
        }
        _signed.push_back(seen);
        // Copied so that it runs without the lock and may call `On` or `Signed`.
        if (const auto found = _handlers.find(request.path); found != _handlers.end()) handler = found->second;
    }
    return handler ? handler(seen) : Reply{.body = "{}"};
}

std::vector<SignedRequest> PublisherBackend::Signed() const {
    const std::scoped_lock lock(_mutex);
    return _signed;
}

std::vector<SignedRequest> PublisherBackend::Signed(const std::string& path) const {
    std::vector<SignedRequest> found;
    // Filters the copy that the other `Signed` makes under the lock. Taking the mutex here as well
    // would deadlock, as it is not recursive.
    for (const SignedRequest& request : Signed())
        if (request.path == path) found.push_back(request);
    return found;
}

int PublisherBackend::RefusedCount() const {
    const std::scoped_lock lock(_mutex);
    return _refused;
}

}  // namespace test
