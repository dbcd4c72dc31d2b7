#pragma once

#include "support/plain_http_server.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace test {

/// A request that reached the publisher's loopback backend with a valid game id and signature.
struct SignedRequest {
    std::string path;
    nlohmann::ordered_json envelope;  ///< Null for a body that is no envelope.
    nlohmann::ordered_json body;      ///< The envelope's "data" read as JSON; null when there is none.
};

/// The publisher's backend on loopback. It checks every request's "GameID" and "Authorization" by itself and refuses a
/// wrong one with 401; what passes is kept for the test. A test fixture, not a product.
class PublisherBackend {
public:
    PublisherBackend(std::string gameId, std::string gameSecret);

    /// Replies on a path of the publisher's API; every other path answers 200 with "{}".
    void On(const std::string& path, Reply reply);
    void On(const std::string& path, std::function<Reply(const SignedRequest&)> handler);

    /// Answers that method on that path as well, checked and kept as the others.
    void Serve(const std::string& method, const std::string& path);
    std::string Url() const { return _server.Url(); }
    std::vector<SignedRequest> Signed() const;
    /// Those that arrived on that path, in order.
    std::vector<SignedRequest> Signed(const std::string& path) const;
    int RefusedCount() const;

private:
    Reply Answer(const Received& request);

    std::string _gameId;
    std::string _gameSecret;
    mutable std::mutex _mutex;
    std::vector<SignedRequest> _signed;
    std::map<std::string, std::function<Reply(const SignedRequest&)>> _handlers;
    int _refused = 0;
    PlainHttpServer _server;  ///< Last: it stops before the rest goes.
};

}  // namespace test
