/*
 * Holds the thread that runs the socket work and the base of a session, which hands its results
 * over to the client. A session turns each event into a call on `NativeWebSocketClient` and gives
 * it to its `Poster`, so no client state is touched from the socket's thread. The session's id
 * goes along with the call, which lets the receiver tell one connection from another. `Thread`
 * must outlive the sessions that refer to its `io`.
 */
#pragma once

#include "chat/transport/native_websocket_client.h"
#include "chat/transport/websocket_address.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ssl.hpp>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace chat {

/// The socket's thread and the trust settings of its TLS connections.
struct NativeWebSocketClient::Thread {
    boost::asio::io_context io;
    // Without this guard `io.run()` would return, and the thread end, as soon as no operation was
    // pending. It is built from `io`, so it must be declared after it.
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> work = boost::asio::make_work_guard(io);
    boost::asio::ssl::context tls{boost::asio::ssl::context::tls_client};
    std::thread thread;

    void Start() {
        thread = std::thread([this] { io.run(); });
    }
    // `stop` makes `run` return without waiting for pending operations, whose handlers are then
    // not run. It must not be called on the socket's thread, which cannot join itself. A second
    // call does nothing, so the destructor may follow an explicit stop.
    void Stop() {
        work.reset();
        io.stop();
        if (thread.joinable()) thread.join();
    }
    ~Thread() { Stop(); }
};

/// One connection attempt and what follows it. Lives on the socket's thread only; it reports to the main thread
/// through `post`, tagged with its id.
class NativeWebSocketClient::Session : public std::enable_shared_from_this<Session> {
public:
    using Poster = std::function<void(std::function<void(NativeWebSocketClient&)>)>;

    Session(std::uint64_t id, Poster post) : id(id), _post(std::move(post)) {}
    virtual ~Session() = default;

    virtual void Start(WebSocketAddress address, WebSocketHeaders headers, Options options) = 0;
    virtual void Write(std::uint64_t write, std::string text) = 0;
    virtual void Close() = 0;
    virtual void Abort() = 0;

    const std::uint64_t id;

protected:
    void ReportOpened() {
        Report([](NativeWebSocketClient& client, std::uint64_t session) { client.HandleOpened(session); });
    }
    void ReportOpenFailed(std::string message) {
        Report([message = std::move(message)](NativeWebSocketClient& client, std::uint64_t session) {
            client.HandleOpenFailed(session, message);
        });
    }
    void ReportReceived(std::vector<std::uint8_t> bytes) {
        Report([bytes = std::move(bytes)](NativeWebSocketClient& client, std::uint64_t session) {
            client.HandleReceived(session, bytes);
        });
    }
    void ReportEnded(std::string reason, std::string logLine) {
        Report([reason = std::move(reason), logLine = std::move(logLine)](NativeWebSocketClient& client,
                                                                          std::uint64_t session) {
            client.HandleEnded(session, reason, logLine);
        });
    }
    // Identified by the number of the write, not of the session, so that the result finds the send
    // that waits for it.
    void ReportWritten(std::uint64_t write, std::string error) {
        Report([write, error = std::move(error)](NativeWebSocketClient& client, std::uint64_t) {
            client.HandleWritten(write, error);
        });
    }
    void ReportClosed(std::string error) {
        Report([error = std::move(error)](NativeWebSocketClient& client, std::uint64_t session) {
            client.HandleClosed(session, error);
        });
    }

private:
    template <class Call>
    void Report(Call call) {
        // Captures a copy of the id and not `this`, since the call may run after the session is
        // gone. `Poster` takes a `std::function`, so whatever `call` captures must be copyable.
        _post([id = id, call = std::move(call)](NativeWebSocketClient& client) mutable { call(client, id); });
    }

    Poster _post;
};

/// A session for the address's scheme: TLS with the thread's trust settings for `wss`, a plain socket for `ws`.
std::shared_ptr<NativeWebSocketClient::Session> MakeSession(std::uint64_t id,
                                                            NativeWebSocketClient::Session::Poster post,
                                                            NativeWebSocketClient::Thread& thread, bool isSecure);

}  // namespace chat
