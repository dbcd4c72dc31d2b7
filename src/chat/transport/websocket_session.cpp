/*
 * Runs one websocket connection as coroutines on the socket thread's `io_context`. `Start` spawns
 * `Run`, which opens the connection under a deadline, reports it and then reads messages until an
 * error or a close. `Write` queues texts that `WriteQueued` sends in order, and `Close` either
 * performs the closing handshake or just shuts the socket. These paths share plain flags without a
 * lock, so each call must come on the socket's thread. The flags also settle which path reports
 * the end.
 */
#include "chat/transport/websocket_session.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <deque>

namespace chat {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace {

// Travels in the close frame, where the protocol leaves at most 123 bytes for the reason.
constexpr std::string_view ClientCloseText = "Client closed connection";

// A code without a name here comes back as its number, so 4000 gives "4000".
std::string CloseStatusName(std::uint16_t code) {
    switch (code) {
    case 1000: return "NormalClosure";
    case 1001: return "EndpointUnavailable";
    case 1002: return "ProtocolError";
    case 1003: return "InvalidMessageType";
    case 1007: return "InvalidPayloadData";
    case 1008: return "PolicyViolation";
    case 1009: return "MessageTooBig";
    case 1010: return "MandatoryExtension";
    case 1011: return "InternalServerError";
    default: return std::to_string(code);
    }
}

// The websocket errors share one category, so any one of them serves to fetch it for the
// comparison. `closed` belongs to it as well, which is why `End` tests for that first.
bool IsWebSocketError(const boost::system::error_code& error) {
    return error.category() == websocket::make_error_code(websocket::error::closed).category();
}

// The same session over either a bare TCP stream or a TLS stream. The steps that only TLS needs
// are compiled in through `IsSecure`.
template <class Stream>
class SessionOn final : public NativeWebSocketClient::Session {
    static constexpr bool IsSecure = !std::same_as<Stream, beast::tcp_stream>;

public:
    template <class... StreamArgs>
    SessionOn(std::uint64_t sessionId, Poster post, asio::io_context& io, StreamArgs&... streamArgs)
        : Session(sessionId, std::move(post)), _io(io), _resolver(io), _deadline(io), _socket(io, streamArgs...) {}

    void Start(WebSocketAddress address, WebSocketHeaders headers, NativeWebSocketClient::Options options) override {
        asio::co_spawn(_io, Run(std::move(address), std::move(headers), options), asio::detached);
    }

    // The text goes through a queue because Beast allows one outstanding write per stream. On a
    // session that is not open the text fails as not connected, and unless a close is under way
    // that failure ends the session too.
    void Write(std::uint64_t write, std::string text) override {
        _writes.emplace_back(write, std::move(text));
        if (!_isWriting) asio::co_spawn(_io, WriteQueued(), asio::detached);
    }

    void Close() override {
        // Set before anything is cancelled: the coroutines that wake with an error see the flag
        // and leave without reporting a failure.
        _isClosing = true;
        _deadline.cancel();
        if (_isOpen && !_hasEnded)
            asio::co_spawn(_io, CloseHandshake(), asio::detached);
        else {
            // With no open connection there is no peer to shake hands with, so the close is
            // reported at once and without an error.
            Shut();
            ReportClosed("");
        }
    }

    // Unlike `Close`, this sends no close frame and reports no close.
    void Abort() override {
        _isClosing = true;
        Shut();
    }

private:
    asio::awaitable<void> Run(WebSocketAddress address, WebSocketHeaders headers,
                              NativeWebSocketClient::Options options) {
        // Keeps the session alive while the coroutine is suspended. It is taken when the coroutine
        // first runs, so whoever called `Start` must hold the session until then.
        const auto self = shared_from_this();
        StartDeadline(options.openSeconds);
        try {
            co_await Open(address, std::move(headers), options);
        } catch (const boost::system::system_error& error) {
            _deadline.cancel();
            // `Close` has already reported or `Abort` wanted silence, so the error that their
            // shutdown caused is dropped.
            if (_isClosing) co_return;
            // The deadline works by closing the socket, so the error at hand would only speak of a
            // cancelled operation. The flag puts the real cause in its place.
            const std::string message = _hasTimedOut ? "The opening handshake timed out" : error.code().message();
            Shut();
            ReportOpenFailed(message);
            co_return;
        } catch (const std::exception& error) {
            _deadline.cancel();
            if (_isClosing) co_return;
            Shut();
            ReportOpenFailed(error.what());
            co_return;
        }
        _deadline.cancel();
        // A close may arrive while the last step of opening is completing; the connection must
        // then not be reported as open.
        if (_isClosing) co_return;
        // Set before the report and the first read, since `Close`, `WriteQueued` and the
        // deadline's handler choose their path by it.
        _isOpen = true;
        ReportOpened();
        co_await Receive();
    }

    asio::awaitable<void> Open(const WebSocketAddress& address, WebSocketHeaders headers,
                               const NativeWebSocketClient::Options& options) {
        // The analyzer does not follow the coroutine frame that Asio fills in before the first resumption.
        // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage)
        auto found = co_await _resolver.async_resolve(address.host, address.port, asio::use_awaitable);
        std::vector<tcp::endpoint> endpoints;
        for (const auto& entry : found)
            if (address.isSecure || entry.endpoint().address().is_loopback()) endpoints.push_back(entry.endpoint());
        if (endpoints.empty()) throw std::runtime_error("Plain ws is allowed for loopback only");
        co_await beast::get_lowest_layer(_socket).async_connect(endpoints, asio::use_awaitable);
        // Turns off the TCP stream's own timer, because the websocket layer brings timeouts of its
        // own and the two must not run together.
        beast::get_lowest_layer(_socket).expires_never();
        // A chat message is small and wanted at once: it must not wait for the peer to acknowledge the one before.
        beast::get_lowest_layer(_socket).socket().set_option(tcp::no_delay(true));

        if constexpr (IsSecure) {
            auto& tls = _socket.next_layer();
            // Names the host in the TLS greeting, so that a server with several certificates can
            // choose the right one. It has to be set before the handshake, as do the two
            // verification settings below.
            if (!SSL_set_tlsext_host_name(tls.native_handle(), address.host.c_str()))
                throw std::runtime_error("The host name cannot be sent to the server");
            tls.set_verify_mode(asio::ssl::verify_peer);
            tls.set_verify_callback(asio::ssl::host_name_verification(address.host));
            co_await tls.async_handshake(asio::ssl::stream_base::client, asio::use_awaitable);
        }

        auto timeouts = websocket::stream_base::timeout::suggested(beast::role_type::client);
        // Beast applies this limit to the opening upgrade as well as to the closing handshake.
        // `closeSeconds` therefore bounds both, and the session's own deadline covers the opening
        // from name lookup on.
        timeouts.handshake_timeout = std::chrono::milliseconds(static_cast<std::int64_t>(options.closeSeconds * 1000));
        _socket.set_option(timeouts);
        // The decorator runs when the upgrade request is built, so it owns the headers. `set`
        // replaces a field of the same name instead of adding a second one.
        _socket.set_option(websocket::stream_base::decorator([headers = std::move(headers)](auto& request) {
            for (const auto& [name, value] : headers) request.set(name, value);
        }));
        // A longer message makes the read fail, which ends the connection through `End`.
        _socket.read_message_max(options.maxMessageBytes);
        co_await _socket.async_handshake(address.hostHeader, address.target, asio::use_awaitable);
    }

    asio::awaitable<void> Receive() {
        beast::flat_buffer buffer;
        while (true) {
            boost::system::error_code error;
            // Completes with a whole message, its frames already joined.
            co_await _socket.async_read(buffer, asio::redirect_error(asio::use_awaitable, error));
            // Tested before the error: once a close was asked for, neither a message nor a failure
            // is passed on.
            if (_isClosing) co_return;
            if (error) {
                End(error);
                co_return;
            }
            const auto data = buffer.cdata();
            const auto* first = static_cast<const std::uint8_t*>(data.data());
            // The bytes are copied out because the report outlives this buffer. Consuming them
            // afterwards matters, as the next read would otherwise append its message to this one.
            std::vector<std::uint8_t> bytes(first, first + data.size());
            buffer.consume(buffer.size());
            ReportReceived(std::move(bytes));
        }
    }

    // Turns the read error into a reason for the client and a line for the log. A close frame with
    // code 1001 gives "EndpointUnavailable"; one without a code gives "Connection closed by
    // server" and logs "none".
    void End(const boost::system::error_code& error) {
        std::string reason;
        std::string logLine;
        if (error == websocket::error::closed) {
            const auto status = _socket.reason().code;
            const bool hasStatus = status != websocket::close_code::none && status != websocket::close_code::no_status;
            reason = hasStatus ? CloseStatusName(status) : "Connection closed by server";
            logLine = "Received close frame: " + (hasStatus ? CloseStatusName(status) : std::string("none"));
        } else if (IsWebSocketError(error)) {
            reason = "WebSocket error: " + error.message();
            logLine = reason;
        } else {
            reason = "Error: " + error.message();
            logLine = "Error during receive: " + error.message();
        }
        EndWith(std::move(reason), std::move(logLine));
    }

    void EndWith(std::string reason, std::string logLine) {
        // A read and a write can both fail on the same lost connection. The first to get here
        // reports the end, and the other finds the flag set.
        if (std::exchange(_hasEnded, true)) return;
        Shut();
        ReportEnded(std::move(reason), std::move(logLine));
    }

    asio::awaitable<void> WriteQueued() {
        const auto self = shared_from_this();
        _isWriting = true;
        while (!_writes.empty()) {
            // The pair is moved into the coroutine's frame, so the text stays valid for the whole
            // write although its queue entry is already gone.
            auto [write, text] = std::move(_writes.front());
            _writes.pop_front();
            boost::system::error_code error;
            if (!_isOpen || _hasEnded || _isClosing)
                error = asio::error::not_connected;
            else {
                _socket.text(true);
                co_await _socket.async_write(asio::buffer(text), asio::redirect_error(asio::use_awaitable, error));
            }
            // A connection whose write failed is lost: what follows would only fail the same way.
            if (error && !_isClosing) EndWith("Send error: " + error.message(), "Send error: " + error.message());
            ReportWritten(write, error ? error.message() : std::string());
        }
        _isWriting = false;
    }

    asio::awaitable<void> CloseHandshake() {
        const auto self = shared_from_this();
        boost::system::error_code error;
        // Waits for the peer's close frame until the handshake timeout runs out. The socket is
        // shut either way, and an error only changes the text of the report.
        co_await _socket.async_close(websocket::close_reason(websocket::close_code::normal, ClientCloseText),
                                     asio::redirect_error(asio::use_awaitable, error));
        Shut();
        ReportClosed(error ? error.message() : std::string());
    }

    void StartDeadline(double seconds) {
        // Fractions below a millisecond are cut off: 2.5 seconds become 2500 ms.
        _deadline.expires_after(std::chrono::milliseconds(static_cast<std::int64_t>(seconds * 1000)));
        _deadline.async_wait([self = shared_from_this(), this](const boost::system::error_code& error) {
            // Cancelling the timer arrives here as an error. The open flag covers a timer that had
            // already expired when it was cancelled.
            if (error || _isOpen) return;
            _hasTimedOut = true;
            Shut();
        });
    }

    // Cancelling and closing make pending operations complete with an error, and that is how the
    // waiting coroutines get to stop. Several paths may call it in turn; a repeated close changes
    // nothing.
    void Shut() {
        _deadline.cancel();
        _resolver.cancel();
        boost::system::error_code ignored;
        beast::get_lowest_layer(_socket).socket().close(ignored);
    }

    asio::io_context& _io;
    tcp::resolver _resolver;
    asio::steady_timer _deadline;
    websocket::stream<Stream> _socket;
    std::deque<std::pair<std::uint64_t, std::string>> _writes;
    bool _isWriting = false;
    // Stays true once set; `_hasEnded` and `_isClosing` tell whether the connection can still be
    // used.
    bool _isOpen = false;
    bool _isClosing = false;
    bool _hasEnded = false;
    bool _hasTimedOut = false;
};

using PlainSession = SessionOn<beast::tcp_stream>;
using SecureSession = SessionOn<beast::ssl_stream<beast::tcp_stream>>;

}  // namespace

std::shared_ptr<NativeWebSocketClient::Session> MakeSession(std::uint64_t id,
                                                            NativeWebSocketClient::Session::Poster post,
                                                            NativeWebSocketClient::Thread& thread, bool isSecure) {
    // Sessions must be owned by a `shared_ptr`, because their coroutines call `shared_from_this`.
    if (isSecure) return std::make_shared<SecureSession>(id, std::move(post), thread.io, thread.tls);
    return std::make_shared<PlainSession>(id, std::move(post), thread.io);
}

}  // namespace chat
