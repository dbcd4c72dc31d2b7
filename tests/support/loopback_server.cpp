/*
 * Runs an HTTP server on loopback whose replies a test sets by method and path, and holds a port
 * that refuses connections. Requests with GET, POST or PUT all go to `State::Answer`, which
 * records them, looks up a handler and turns its reply into a response. The test's thread and the
 * server's threads share the handlers, the requests and the stopping flag, which one mutex guards.
 */
#include "support/loopback_server.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>
#include <strings.h>
#include <thread>

namespace test {

// The first match wins when a header is repeated. The sizes are compared first, since a view need
// not end in a null and a prefix must not match. A header sent with an empty value looks like a
// missing one here; `HasHeader` tells them apart.
std::string Received::Header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (key.size() == name.size() && ::strncasecmp(key.data(), name.data(), name.size()) == 0) return value;
    return "";
}

bool Received::HasHeader(std::string_view name) const {
    for (const auto& header : headers)
        if (header.first.size() == name.size() && ::strncasecmp(header.first.data(), name.data(), name.size()) == 0)
            return true;
    return false;
}

struct LoopbackServer::State {
    httplib::Server server;
    std::thread thread;
    int port = 0;

    mutable std::mutex mutex;
    std::condition_variable stopping;
    bool isStopping = false;
    std::map<std::pair<std::string, std::string>, Handler> handlers;
    std::vector<Received> requests;

    // Runs on the server's threads, possibly several at once.
    void Answer(const httplib::Request& request, httplib::Response& response) {
        Received received{request.method, request.path, {}, request.body};
        for (const auto& [name, value] : request.headers) received.headers.emplace_back(name, value);
        // The handler is copied under the lock but called after it is released, so it may itself
        // call `On` or `Requests`, and a slow one does not hold up others. The request is recorded
        // before that, so the handler already finds it in `Requests`.
        Handler handler;
        {
            const std::scoped_lock lock(mutex);
            requests.push_back(received);
            if (const auto found = handlers.find({request.method, request.path}); found != handlers.end())
                handler = found->second;
        }
        const Reply reply = handler ? handler(received) : Reply{.status = 404, .body = "no such path"};
        if (reply.delaySeconds > 0) {
            std::unique_lock lock(mutex);
            // Waits on the condition instead of sleeping, so that the destructor can end the delay
            // early.
            stopping.wait_for(lock, std::chrono::duration<double>(reply.delaySeconds), [this] { return isStopping; });
        }
        response.status = reply.status;
        for (const auto& [name, value] : reply.headers) response.set_header(name, value);
        // Only a 204 with an empty body goes without content; any other empty reply still gets its
        // content type.
        if (!reply.body.empty() || reply.status != 204) response.set_content(reply.body, reply.contentType);
    }
};

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>()) {
    State& state = *_state;
    const auto answer = [&state](const httplib::Request& request, httplib::Response& response) {
        state.Answer(request, response);
    };
    // Connections end after each exchange, so that stopping never waits for an idle client.
    state.server.set_keep_alive_max_count(1);
    // The patterns match every path, so the choice is left to the map in `Answer`, where handlers
    // can be added or replaced while the server runs.
    state.server.Get(".*", answer);
    state.server.Post(".*", answer);
    state.server.Put(".*", answer);
    state.port = state.server.bind_to_any_port("127.0.0.1");
    if (state.port <= 0) throw std::runtime_error("Cannot bind a loopback port");
    // The port is bound before the thread starts, so `Url` is right at once. The wait below keeps
    // a test from using or stopping a server that is not yet running.
    state.thread = std::thread([&state] { state.server.listen_after_bind(); });
    while (!state.server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() {
    {
        // The flag is set under the lock so that a delayed reply cannot miss it between its check
        // and its wait. Delays are ended before the thread is joined, or the join would last as
        // long as they do.
        const std::scoped_lock lock(_state->mutex);
        _state->isStopping = true;
    }
    _state->stopping.notify_all();
    _state->server.stop();
    _state->thread.join();
}

void LoopbackServer::On(std::string method, std::string path, Handler handler) {
    const std::scoped_lock lock(_state->mutex);
    _state->handlers[{std::move(method), std::move(path)}] = std::move(handler);
}

void LoopbackServer::On(std::string method, std::string path, Reply reply) {
    On(std::move(method), std::move(path), [reply](const Received&) { return reply; });
}

std::string LoopbackServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(_state->port) + std::string(path);
}

int LoopbackServer::Port() const {
    return _state->port;
}

std::vector<Received> LoopbackServer::Requests() const {
    const std::scoped_lock lock(_state->mutex);
    return _state->requests;
}

// Port 0 in the zeroed address lets the system pick a free one, which getsockname then reads back.
// The open socket keeps the port taken for the life of the object.
RefusingPort::RefusingPort() : _socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (_socket < 0 || ::bind(_socket, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("Cannot bind a loopback port");
    _port = ntohs(address.sin_port);
}

RefusingPort::~RefusingPort() {
    ::close(_socket);
}

std::string RefusingPort::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + std::string(path);
}

}  // namespace test
