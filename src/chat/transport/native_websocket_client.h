#pragma once

#include "chat/transport/websocket_client.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>

namespace chat {

/// The websocket client of this machine. Its socket runs on a thread of its own, and every completion is handed to
/// the main thread, where the state changes and the events are raised. `wss` verifies the peer's certificate and host
/// name; plain `ws` is refused for anything but loopback.
class NativeWebSocketClient final : public IWebSocketClient, public Owner {
public:
    struct Options {
        double openSeconds = 15;  ///< Real seconds from the name look-up to the end of the opening handshake.
        double closeSeconds = 5;  ///< Real seconds for the closing handshake.
        std::size_t maxMessageBytes = 16 * 1024 * 1024;  ///< A longer message closes the connection with 1009.
        std::string trustedCertificates;                 ///< PEM roots trusted besides the system's.
    };

    explicit NativeWebSocketClient(Options options);
    NativeWebSocketClient() : NativeWebSocketClient(Options{}) {}
    ~NativeWebSocketClient() override;

    WebSocketState State() const override { return _state; }
    Task<> ConnectAsync(std::string url, std::optional<WebSocketHeaders> headers) override;
    Task<> CloseAsync() override;
    Task<> SendTextAsync(std::string text) override;
    /// Drops the socket without a closing handshake and without events.
    void Dispose();

    class Session;
    struct Thread;

private:
    enum class SocketState { Connecting, Open, Closed };
    struct PendingWrite {
        std::uint64_t session = 0;
        CompletionSource<> done;
    };

    void HandleOpened(std::uint64_t session);
    void HandleOpenFailed(std::uint64_t session, const std::string& message);
    void HandleReceived(std::uint64_t session, const std::vector<std::uint8_t>& bytes);
    void HandleEnded(std::uint64_t session, const std::string& reason, const std::string& logLine);
    void HandleWritten(std::uint64_t write, const std::string& error);
    void HandleClosed(std::uint64_t session, const std::string& error);
    /// Forgets the current socket: it is shut on its own thread, and what still waits on it fails.
    void ReleaseSession();
    template <class Call>
    void Post(Call call);

    Options _options;
    std::unique_ptr<Thread> _thread;
    std::shared_ptr<Session> _session;
    std::uint64_t _sessionId = 0;  ///< 0 while there is no socket.
    std::uint64_t _sessionCount = 0;
    SocketState _socketState = SocketState::Closed;
    WebSocketState _state = WebSocketState::Closed;
    std::optional<CompletionSource<>> _opening;
    std::optional<CompletionSource<std::string>> _closing;
    std::uint64_t _writeCount = 0;
    std::map<std::uint64_t, PendingWrite> _writes;
};

}  // namespace chat
