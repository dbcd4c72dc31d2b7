#pragma once

#include "support/plain_http_server.h"

#include <mutex>

#include <functional>
#include <string>
#include <vector>

namespace test {

/// A loopback social backend. It answers only requests signed with its game's secret and id: any other gets 401 and
/// is counted. Paths are seen as they were sent, without decoding. A test fixture, not a product.
class SocialServer {
public:
    SocialServer(std::string gameId, std::string gameSecret);

    /// POST handlers by path under the API base, such as "/team/join".
    void On(const std::string& path, PlainHttpServer::Handler handler);
    void On(const std::string& path, Reply reply);
    /// The unsigned GET of the host's root.
    void OnHealthCheck(Reply reply);

    /// The host, without a path.
    std::string Host() const { return _server.Url(); }
    /// The signed requests to that path, in order of arrival.
    std::vector<Received> Requests(const std::string& path) const;
    std::vector<Received> AllRequests() const;
    int BadSignatures() const;

    static constexpr std::string_view ApiBase = "/proxy/api/v1";

private:
    bool IsSigned(const Received& request) const;
    Reply Answer(const Received& request, const PlainHttpServer::Handler& handler);

    std::string _gameId;
    std::string _gameSecret;
    mutable std::mutex _mutex;
    std::vector<Received> _requests;
    PlainHttpServer _server;  ///< Last: it stops before the rest goes.
};

}  // namespace test
