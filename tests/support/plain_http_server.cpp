/*
 * Speaks just enough HTTP/1.1 over plain sockets to hand request bodies to tests byte for byte.
 * One thread accepts connections and starts a thread for each; that thread reads a request, gets a
 * reply from `Answer`, writes it and closes the connection. The mutex guards the handlers, the
 * requests and the stopping flag, which all these threads share with the test. A pipe wakes the
 * accepting thread when the server is destroyed.
 */
#include "support/plain_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fcntl.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace test {
namespace {

// Checked before each read while the blank line is still missing, so the buffer can pass it by up
// to one chunk. Bodies are not held to it.
constexpr std::size_t MostHeaderBytes = 64 * 1024;

/// Gives up when the peer goes quiet for long: the server must be able to stop.
bool ReadMore(int connection, std::string& buffer) {
    char chunk[16384];
    pollfd watched{connection, POLLIN, 0};
    // The wait is five seconds for each read. Silence, a failed poll and a closed connection all
    // give false.
    if (::poll(&watched, 1, 5000) <= 0) return false;
    const ssize_t count = ::recv(connection, chunk, sizeof chunk, 0);
    if (count <= 0) return false;
    buffer.append(chunk, static_cast<std::size_t>(count));
    return true;
}

std::string_view TrimmedView(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

/// Nothing when the connection ended or sent what is no request.
std::optional<Received> ReadRequest(int connection) {
    std::string buffer;
    std::size_t headerEnd;
    // Searches again after each read, since the blank line may arrive split between two of them.
    while ((headerEnd = buffer.find("\r\n\r\n")) == std::string::npos)
        if (buffer.size() > MostHeaderBytes || !ReadMore(connection, buffer)) return std::nullopt;
    Received request;
    std::string_view head(buffer.data(), headerEnd);
    const auto lineEnd = head.find("\r\n");
    const std::string_view requestLine = head.substr(0, lineEnd);
    // In "GET /a HTTP/1.1" the spaces are at 3 and 6, so the path is the 2 characters from 4. A
    // query stays in the path, so a handler must be registered with it to match.
    const auto firstSpace = requestLine.find(' ');
    const auto secondSpace = requestLine.find(' ', firstSpace + 1);
    if (firstSpace == std::string_view::npos || secondSpace == std::string_view::npos) return std::nullopt;
    request.method = requestLine.substr(0, firstSpace);
    request.path = requestLine.substr(firstSpace + 1, secondSpace - firstSpace - 1);
    std::size_t length = 0;
    for (std::size_t start = lineEnd + 2; start < head.size();) {
        auto end = head.find("\r\n", start);
        // The last header line has no line break of its own, because the head stops before the
        // blank line. Moving past the end then finishes the loop.
        if (end == std::string_view::npos) end = head.size();
        const std::string_view line = head.substr(start, end - start);
        if (const auto colon = line.find(':'); colon != std::string_view::npos) {
            request.headers.emplace_back(TrimmedView(line.substr(0, colon)), TrimmedView(line.substr(colon + 1)));
            // `Header` ignores letter case and returns the first match, so a later Content-Length
            // does not replace a nonzero one.
            if (!request.Header("Content-Length").empty() && length == 0)
                length = std::stoul(request.Header("Content-Length"));
        }
        start = end + 2;
    }
    // Reads come in chunks, so the start of the body may already be in the buffer, 4 bytes after
    // the end of the head.
    request.body = buffer.substr(headerEnd + 4);
    while (request.body.size() < length)
        if (!ReadMore(connection, request.body)) return std::nullopt;
    // Drops bytes beyond the announced length. Without a Content-Length the body is empty.
    request.body.resize(length);
    return request;
}

void WriteAll(int connection, std::string_view data) {
    while (!data.empty()) {
        // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a write to a
        // closed connection into an error instead of a signal that would end the test program.
        const ssize_t count = ::send(connection, data.data(), data.size(), MSG_NOSIGNAL);
        if (count <= 0) return;
        data.remove_prefix(static_cast<std::size_t>(count));
    }
}

}  // namespace

PlainHttpServer::PlainHttpServer() : _listener(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int pipe[2];
    if (_listener < 0 || ::bind(_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(_listener, 64) != 0 || ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        ::pipe2(pipe, O_CLOEXEC) != 0)
        throw std::runtime_error("Cannot listen on loopback");
    _wakeRead = pipe[0];
    _wakeWrite = pipe[1];
    _port = ntohs(address.sin_port);
    // Started last, because `Accept` uses the listener and the pipe at once.
    _acceptor = std::thread([this] { Accept(); });
}

// The order matters. The flag ends delayed replies and the byte in the pipe ends `Accept`; once
// that thread is joined, the list of connections no longer grows and can be walked without the
// lock. The lock must not be held while joining, since the connection threads take it too. The
// descriptors are closed when no thread uses them any more.
PlainHttpServer::~PlainHttpServer() {
    {
        const std::scoped_lock lock(_mutex);
        _isStopping = true;
    }
    _stopping.notify_all();
    [[maybe_unused]] const auto written = ::write(_wakeWrite, "x", 1);
    _acceptor.join();
    for (std::thread& connection : _connections) connection.join();
    ::close(_listener);
    ::close(_wakeRead);
    ::close(_wakeWrite);
}

void PlainHttpServer::On(std::string method, std::string path, Handler handler) {
    const std::scoped_lock lock(_mutex);
    _handlers[{std::move(method), std::move(path)}] = std::move(handler);
}

void PlainHttpServer::On(std::string method, std::string path, Reply reply) {
    On(std::move(method), std::move(path), [reply](const Received&) { return reply; });
}

std::vector<Received> PlainHttpServer::Requests() {
    const std::scoped_lock lock(_mutex);
    return _requests;
}

std::string PlainHttpServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + std::string(path);
}

void PlainHttpServer::Accept() {
    while (true) {
        pollfd watched[] = {{_listener, POLLIN, 0}, {_wakeRead, POLLIN, 0}};
        if (::poll(watched, 2, -1) < 0) continue;
        // The byte is never read, so the pipe stays readable. It is checked before the listener,
        // so connections still queued at the stop are not accepted.
        if (watched[1].revents) return;
        const int connection = ::accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        const std::scoped_lock lock(_mutex);
        // Finished threads stay in the list until the destructor joins them.
        _connections.emplace_back([this, connection] { Serve(connection); });
    }
}

// A connection without a readable request is closed with no reply, and is not recorded.
void PlainHttpServer::Serve(int connection) {
    if (const auto request = ReadRequest(connection)) {
        const Reply reply = Answer(*request);
        if (reply.delaySeconds > 0) {
            std::unique_lock lock(_mutex);
            _stopping.wait_for(lock, std::chrono::duration<double>(reply.delaySeconds), [this] { return _isStopping; });
        }
        std::string response = "HTTP/1.1 " + std::to_string(reply.status) + " Reply\r\nConnection: close\r\n";
        // A 204 has neither body nor content headers. For others the length is that of the whole
        // body, even when less is sent.
        if (reply.status != 204)
            response += "Content-Type: " + reply.contentType +
                        "\r\nContent-Length: " + std::to_string(reply.body.size()) + "\r\n";
        for (const auto& [name, value] : reply.headers) response.append(name).append(": ").append(value).append("\r\n");
        response += "\r\n";
        // With a body of 10 bytes and `cutAfter` 4, the head announces 10, 4 follow and the
        // connection closes. A cut beyond the end sends everything.
        if (reply.status != 204)
            response += std::string_view(reply.body).substr(0, reply.cutAfter.value_or(std::string::npos));
        WriteAll(connection, response);
    }
    ::close(connection);
}

// Copies the handler out under the lock and calls it without, so a handler may use `On` and
// `Requests`.
Reply PlainHttpServer::Answer(const Received& request) {
    Handler handler;
    {
        const std::scoped_lock lock(_mutex);
        _requests.push_back(request);
        if (const auto found = _handlers.find({request.method, request.path}); found != _handlers.end())
            handler = found->second;
    }
    return handler ? handler(request) : Reply{.status = 404, .body = "no such path"};
}

}  // namespace test
