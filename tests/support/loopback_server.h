#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace test {

using Headers = std::vector<std::pair<std::string, std::string>>;

/// What a loopback server was sent.
struct Received {
    std::string method;
    std::string path;
    Headers headers;
    std::string body;

    /// Empty when it is missing. Names in any letter case.
    std::string Header(std::string_view name) const;
    bool HasHeader(std::string_view name) const;
};

struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    Headers headers;
    double delaySeconds = 0;  ///< Wall-clock seconds before the reply; cut short when the server stops.
    /// Bytes of the body that `PlainHttpServer` sends, after a head that announces all of it, before it closes the
    /// connection, as a server that dies in the middle of its reply would; the whole body when unset.
    std::optional<std::size_t> cutAfter;
};

/// A real HTTP server on 127.0.0.1 at a free port, answering on its own threads until it is destroyed.
class LoopbackServer {
public:
    using Handler = std::function<Reply(const Received&)>;

    LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer();

    /// Replaces the handler of that method and path. Unknown paths get 404. Any thread.
    void On(std::string method, std::string path, Handler handler);
    /// A fixed reply.
    void On(std::string method, std::string path, Reply reply);

    /// "http://127.0.0.1:<port>" followed by the path.
    std::string Url(std::string_view path = "") const;
    int Port() const;
    /// Every request so far, in order of arrival.
    std::vector<Received> Requests() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

/// A loopback port that is bound but never listens: connecting to it is refused.
class RefusingPort {
public:
    RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    ~RefusingPort();

    std::string Url(std::string_view path = "") const;

private:
    int _socket = -1;
    int _port = 0;
};

}  // namespace test
