#include "chat/transport/native_websocket_client.h"

#include "chat/chat_log.h"
#include "chat/transport/websocket_address.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <deque>
#include <stdexcept>
#include <thread>

namespace chat {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace {

constexpr std::string_view Tag = "NativeWebSocketClient";
constexpr std::string_view ClientCloseText = "Client closed connection";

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

bool IsWebSocketError(const boost::system::error_code& error) {
    return error.category() == websocket::make_error_code(websocket::error::closed).category();
}

}  // namespace

/// The socket's thread and the trust settings of its TLS connections.
struct NativeWebSocketClient::Thread {
    asio::io_context io;
    asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(io);
    asio::ssl::context tls{asio::ssl::context::tls_client};
    std::thread thread;

    void Start() {
        thread = std::thread([this] { io.run(); });
    }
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
        _post([id = id, call = std::move(call)](NativeWebSocketClient& client) mutable { call(client, id); });
    }

    Poster _post;
};

namespace {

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

    void Write(std::uint64_t write, std::string text) override {
        _writes.emplace_back(write, std::move(text));
        if (!_isWriting) asio::co_spawn(_io, WriteQueued(), asio::detached);
    }

    void Close() override {
        _isClosing = true;
        _deadline.cancel();
        if (_isOpen && !_hasEnded)
            asio::co_spawn(_io, CloseHandshake(), asio::detached);
        else {
            Shut();
            ReportClosed("");
        }
    }

    void Abort() override {
        _isClosing = true;
        Shut();
    }

private:
    asio::awaitable<void> Run(WebSocketAddress address, WebSocketHeaders headers,
                              NativeWebSocketClient::Options options) {
        const auto self = shared_from_this();
        StartDeadline(options.openSeconds);
        try {
            co_await Open(address, std::move(headers), options);
        } catch (const boost::system::system_error& error) {
            _deadline.cancel();
            if (_isClosing) co_return;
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
        if (_isClosing) co_return;
        _isOpen = true;
        ReportOpened();
        co_await Receive();
    }

    asio::awaitable<void> Open(const WebSocketAddress& address, WebSocketHeaders headers,
                               const NativeWebSocketClient::Options& options) {
        auto found = co_await _resolver.async_resolve(address.host, address.port, asio::use_awaitable);
        std::vector<tcp::endpoint> endpoints;
        for (const auto& entry : found)
            if (address.isSecure || entry.endpoint().address().is_loopback()) endpoints.push_back(entry.endpoint());
        if (endpoints.empty()) throw std::runtime_error("Plain ws is allowed for loopback only");
        co_await beast::get_lowest_layer(_socket).async_connect(endpoints, asio::use_awaitable);
        beast::get_lowest_layer(_socket).expires_never();

        if constexpr (IsSecure) {
            auto& tls = _socket.next_layer();
            if (!SSL_set_tlsext_host_name(tls.native_handle(), address.host.c_str()))
                throw std::runtime_error("The host name cannot be sent to the server");
            tls.set_verify_mode(asio::ssl::verify_peer);
            tls.set_verify_callback(asio::ssl::host_name_verification(address.host));
            co_await tls.async_handshake(asio::ssl::stream_base::client, asio::use_awaitable);
        }

        auto timeouts = websocket::stream_base::timeout::suggested(beast::role_type::client);
        timeouts.handshake_timeout = std::chrono::milliseconds(static_cast<std::int64_t>(options.closeSeconds * 1000));
        _socket.set_option(timeouts);
        _socket.set_option(websocket::stream_base::decorator([headers = std::move(headers)](auto& request) {
            for (const auto& [name, value] : headers) request.set(name, value);
        }));
        _socket.read_message_max(options.maxMessageBytes);
        co_await _socket.async_handshake(address.hostHeader, address.target, asio::use_awaitable);
    }

    asio::awaitable<void> Receive() {
        beast::flat_buffer buffer;
        while (true) {
            boost::system::error_code error;
            co_await _socket.async_read(buffer, asio::redirect_error(asio::use_awaitable, error));
            if (_isClosing) co_return;
            if (error) {
                End(error);
                co_return;
            }
            const auto data = buffer.cdata();
            const auto* first = static_cast<const std::uint8_t*>(data.data());
            std::vector<std::uint8_t> bytes(first, first + data.size());
            buffer.consume(buffer.size());
            ReportReceived(std::move(bytes));
        }
    }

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
        if (std::exchange(_hasEnded, true)) return;
        Shut();
        ReportEnded(std::move(reason), std::move(logLine));
    }

    asio::awaitable<void> WriteQueued() {
        const auto self = shared_from_this();
        _isWriting = true;
        while (!_writes.empty()) {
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
        co_await _socket.async_close(websocket::close_reason(websocket::close_code::normal, ClientCloseText),
                                     asio::redirect_error(asio::use_awaitable, error));
        Shut();
        ReportClosed(error ? error.message() : std::string());
    }

    void StartDeadline(double seconds) {
        _deadline.expires_after(std::chrono::milliseconds(static_cast<std::int64_t>(seconds * 1000)));
        _deadline.async_wait([self = shared_from_this(), this](const boost::system::error_code& error) {
            if (error || _isOpen) return;
            _hasTimedOut = true;
            Shut();
        });
    }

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
    bool _isOpen = false;
    bool _isClosing = false;
    bool _hasEnded = false;
    bool _hasTimedOut = false;
};

using PlainSession = SessionOn<beast::tcp_stream>;
using SecureSession = SessionOn<beast::ssl_stream<beast::tcp_stream>>;

}  // namespace

NativeWebSocketClient::NativeWebSocketClient(Options options)
    : _options(std::move(options)), _thread(std::make_unique<Thread>()) {
    _thread->tls.set_default_verify_paths();
    if (!_options.trustedCertificates.empty())
        _thread->tls.add_certificate_authority(asio::buffer(_options.trustedCertificates));
    _thread->tls.set_verify_mode(asio::ssl::verify_peer);
    _thread->Start();
}

NativeWebSocketClient::~NativeWebSocketClient() {
    EndLifetime();
    _thread->Stop();
    _session.reset();  // Before the thread's io context: the socket is registered with it.
}

template <class Call>
void NativeWebSocketClient::Post(Call call) {
    asio::post(_thread->io, std::move(call));
}

Task<> NativeWebSocketClient::ConnectAsync(std::string url, std::optional<WebSocketHeaders> headers) {
    LogInfo(Tag, fmt::format("ConnectAsync called with URL: {}", WithoutQuery(url)));
    if (_state == WebSocketState::Open || _state == WebSocketState::Connecting) co_return;
    _state = WebSocketState::Connecting;
    if (_session) ReleaseSession();

    std::string problem;
    const auto address = ParseWebSocketAddress(url, problem);
    const bool hasSafeHeaders = !headers || std::ranges::all_of(*headers, [](const auto& header) {
        return IsSafeHeader(header.first, header.second);
    });
    if (!address || !hasSafeHeaders) {
        _sessionId = ++_sessionCount;
        _socketState = SocketState::Connecting;
        HandleOpenFailed(_sessionId, address ? "A request header holds a line break" : problem);
        co_return;
    }

    const std::uint64_t id = ++_sessionCount;
    const Lifetime lifetime = this;
    Session::Poster post = [this, lifetime](std::function<void(NativeWebSocketClient&)> call) {
        PostToMainThread(lifetime, [this, call = std::move(call)] { call(*this); });
    };
    if (address->isSecure)
        _session = std::make_shared<SecureSession>(id, std::move(post), _thread->io, _thread->tls);
    else
        _session = std::make_shared<PlainSession>(id, std::move(post), _thread->io);
    _sessionId = id;
    _socketState = SocketState::Connecting;
    const CompletionSource<> opening;
    _opening = opening;
    Post([session = _session, address = *address, headers = headers.value_or(WebSocketHeaders{}),
          options = _options]() mutable { session->Start(std::move(address), std::move(headers), options); });
    co_await opening.GetTask();
}

Task<> NativeWebSocketClient::SendTextAsync(std::string text) {
    if (!_session || _socketState != SocketState::Open) {
        const std::string_view state = !_session                                 ? "null"
                                       : _socketState == SocketState::Connecting ? "Connecting"
                                                                                 : "Closed";
        throw std::logic_error(fmt::format("WebSocket is not open. State: {}", state));
    }
    const std::uint64_t write = ++_writeCount;
    const CompletionSource<> done;
    _writes.emplace(write, PendingWrite{_sessionId, done});
    Post([session = _session, write, text = std::move(text)]() mutable { session->Write(write, std::move(text)); });
    try {
        co_await done.GetTask();
    } catch (const TaskCanceled&) {
        throw;
    } catch (const std::exception& error) {
        LogInfo(Tag, fmt::format("Send error: {}", error.what()));
        OnError.Raise(fmt::format("Send Error: {}", error.what()));
        throw;
    }
}

Task<> NativeWebSocketClient::CloseAsync() {
    if (!_session || _socketState == SocketState::Closed) {
        _state = WebSocketState::Closed;
        co_return;
    }
    if (_state == WebSocketState::Closed || _state == WebSocketState::Closing) co_return;
    _state = WebSocketState::Closing;
    LogInfo(Tag, "Closing WebSocket...");
    const std::uint64_t id = _sessionId;
    if (_opening) std::exchange(_opening, std::nullopt)->SetResult();
    const CompletionSource<std::string> closing;
    _closing = closing;
    Post([session = _session] { session->Close(); });
    const std::string error = co_await closing.GetTask();
    if (!error.empty()) {
        LogError(Tag, fmt::format("Close error: {}", error));
        OnError.Raise(fmt::format("Close Error: {}", error));
    }
    if (_sessionId != id) co_return;  // A new connection was opened meanwhile.
    _state = WebSocketState::Closed;
    ReleaseSession();
    LogInfo(Tag, "CloseAsync finished");
}

void NativeWebSocketClient::Dispose() {
    LogInfo(Tag, "Dispose called");
    if (_session) ReleaseSession();
}

void NativeWebSocketClient::ReleaseSession() {
    if (_session) Post([session = std::move(_session)] { session->Abort(); });
    _session = nullptr;
    const std::uint64_t released = std::exchange(_sessionId, 0);
    _socketState = SocketState::Closed;
    if (_opening) std::exchange(_opening, std::nullopt)->SetResult();
    if (_closing) std::exchange(_closing, std::nullopt)->SetResult("");
    for (auto entry = _writes.begin(); entry != _writes.end();) {
        if (entry->second.session != released) {
            ++entry;
            continue;
        }
        const CompletionSource<> done = entry->second.done;
        entry = _writes.erase(entry);
        done.SetError(std::runtime_error("The connection was closed"));
    }
}

void NativeWebSocketClient::HandleOpened(std::uint64_t session) {
    if (session != _sessionId) return;
    _socketState = SocketState::Open;
    _state = WebSocketState::Open;
    try {
        OnOpen.Raise();
    } catch (const std::exception& error) {
        LogError(Tag, fmt::format("Error in OnOpen handler: {}", error.what()));
    }
    if (_opening) std::exchange(_opening, std::nullopt)->SetResult();
}

void NativeWebSocketClient::HandleOpenFailed(std::uint64_t session, const std::string& message) {
    if (session != _sessionId) return;
    LogError(Tag, fmt::format("Connection failed: {}", message));
    _socketState = SocketState::Closed;
    _state = WebSocketState::Closed;
    try {
        OnError.Raise(fmt::format("Connection Failed: {}", message));
    } catch (const std::exception& error) {
        LogError(Tag, fmt::format("Error in OnError handler: {}", error.what()));
    }
    if (_opening) std::exchange(_opening, std::nullopt)->SetResult();
}

void NativeWebSocketClient::HandleReceived(std::uint64_t session, const std::vector<std::uint8_t>& bytes) {
    if (session != _sessionId || _state != WebSocketState::Open) return;
    try {
        OnMessage.Raise(bytes);
    } catch (const std::exception& error) {
        LogError(Tag, fmt::format("Error in OnMessage handler: {}", error.what()));
    }
}

void NativeWebSocketClient::HandleEnded(std::uint64_t session, const std::string& reason, const std::string& logLine) {
    if (session != _sessionId) return;
    _socketState = SocketState::Closed;
    // A close that was asked for ends quietly.
    if (_state == WebSocketState::Closed || _state == WebSocketState::Closing) return;
    _state = WebSocketState::Closed;
    LogInfo(Tag, logLine);
    LogInfo(Tag, fmt::format("Handling connection close: {}", reason));
    try {
        OnClose.Raise(reason);
    } catch (const std::exception& error) {
        LogError(Tag, fmt::format("Error in OnClose handler: {}", error.what()));
    }
}

void NativeWebSocketClient::HandleWritten(std::uint64_t write, const std::string& error) {
    const auto entry = _writes.find(write);
    if (entry == _writes.end()) return;
    const CompletionSource<> done = entry->second.done;
    _writes.erase(entry);
    if (error.empty())
        done.SetResult();
    else
        done.SetError(std::runtime_error(error));
}

void NativeWebSocketClient::HandleClosed(std::uint64_t session, const std::string& error) {
    if (session != _sessionId || !_closing) return;
    std::exchange(_closing, std::nullopt)->SetResult(error);
}

}  // namespace chat
