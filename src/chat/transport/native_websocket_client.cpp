/*
 * Connects, sends and closes a websocket whose socket work runs on a separate thread. The public
 * methods change state on the main thread and post work to the session, which posts its
 * completions back to the `Handle...` methods. Connections carry a number, and a completion whose
 * number is no longer `_sessionId` is ignored. Callers wait on `_opening`, `_closing` or an entry
 * in `_writes`, which a handler or `ReleaseSession` completes.
 */
#include "chat/transport/native_websocket_client.h"

#include "chat/chat_log.h"
#include "chat/transport/websocket_address.h"
#include "chat/transport/websocket_session.h"

#include <boost/asio/post.hpp>

#include <algorithm>
#include <stdexcept>

namespace chat {

namespace asio = boost::asio;

namespace {

constexpr std::string_view Tag = "NativeWebSocketClient";

}  // namespace

NativeWebSocketClient::NativeWebSocketClient(Options options)
    : _options(std::move(options)), _thread(std::make_unique<Thread>()) {
    // The TLS context is set up completely before the thread starts, so the two threads do not
    // touch it at the same time.
    _thread->tls.set_default_verify_paths();
    if (!_options.trustedCertificates.empty())
        _thread->tls.add_certificate_authority(asio::buffer(_options.trustedCertificates));
    _thread->tls.set_verify_mode(asio::ssl::verify_peer);
    _thread->Start();
}

NativeWebSocketClient::~NativeWebSocketClient() {
    // Comes first because calls that sessions post to the main thread carry `this` together with
    // the lifetime.
    EndLifetime();
    _thread->Stop();
    _session.reset();  // Before the thread's io context: the socket is registered with it.
}

template <class Call>
void NativeWebSocketClient::Post(Call call) {
    asio::post(_thread->io, std::move(call));
}

// A failed connection does not throw: the wait ends normally after success, failure or a close, so
// the caller must look at `State()` or the events. A call made while another is still connecting
// returns at once, without waiting for it.
Task<> NativeWebSocketClient::ConnectAsync(std::string url, std::optional<WebSocketHeaders> headers) {
    LogInfo(Tag, fmt::format("ConnectAsync called with URL: {}", WithoutQuery(url)));
    if (_state == WebSocketState::Open || _state == WebSocketState::Connecting) co_return;
    _state = WebSocketState::Connecting;
    // A connection that the peer ended is still held here. Releasing it also finishes a running
    // `CloseAsync`, which then sees another session number and leaves the new state alone.
    if (_session) ReleaseSession();

    std::string problem;
    const auto address = ParseWebSocketAddress(url, problem);
    const bool hasSafeHeaders = !headers || std::ranges::all_of(*headers, [](const auto& header) {
        return IsSafeHeader(header.first, header.second);
    });
    if (!address || !hasSafeHeaders) {
        // No socket is made, but the attempt still takes a number, because `HandleOpenFailed`
        // ignores any session other than the current one.
        _sessionId = ++_sessionCount;
        _socketState = SocketState::Connecting;
        HandleOpenFailed(_sessionId, address ? "A request header holds a line break" : problem);
        co_return;
    }

    const std::uint64_t id = ++_sessionCount;
    const Lifetime lifetime = this;
    // The session calls this from its own thread, so the handler is passed on to the main thread
    // instead of being run directly.
    Session::Poster post = [this, lifetime](std::function<void(NativeWebSocketClient&)> call) {
        PostToMainThread(lifetime, [this, call = std::move(call)] { call(*this); });
    };
    _session = MakeSession(id, std::move(post), *_thread, address->isSecure);
    _sessionId = id;
    _socketState = SocketState::Connecting;
    const CompletionSource<> opening;
    _opening = opening;
    // The session pointer keeps the session alive until the call has run. Address, headers and
    // options are copies, so the socket's thread does not read the client's members.
    Post([session = _session, address = *address, headers = headers.value_or(WebSocketHeaders{}),
          options = _options]() mutable { session->Start(std::move(address), std::move(headers), options); });
    co_await opening.GetTask();
}

Task<> NativeWebSocketClient::SendTextAsync(std::string text) {
    if (!_session || _socketState != SocketState::Open) {
        const std::string_view state = !_session                                 ? "null"
                                       : _socketState == SocketState::Connecting ? "Connecting"
                                                                                 : "Closed";
        // Thrown before a write is registered, and without `OnError`, unlike a write that fails
        // later.
        throw std::logic_error(fmt::format("WebSocket is not open. State: {}", state));
    }
    const std::uint64_t write = ++_writeCount;
    const CompletionSource<> done;
    // Registered under its session, so that `ReleaseSession` can fail the writes of the connection
    // it drops.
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
    // The socket has already ended, so there is no handshake to wait for.
    if (!_session || _socketState == SocketState::Closed) {
        _state = WebSocketState::Closed;
        co_return;
    }
    if (_state == WebSocketState::Closed || _state == WebSocketState::Closing) co_return;
    _state = WebSocketState::Closing;
    LogInfo(Tag, "Closing WebSocket...");
    // Remembered because `ConnectAsync` may install another session during the wait below.
    const std::uint64_t id = _sessionId;
    // Closing during an attempt to connect lets the waiting `ConnectAsync` return now.
    if (_opening) std::exchange(_opening, std::nullopt)->SetResult();
    const CompletionSource<std::string> closing;
    _closing = closing;
    Post([session = _session] { session->Close(); });
    const std::string error = co_await closing.GetTask();
    // An empty string means success. An error is reported, but the client still ends up closed.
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
    // Numbers start at 1, so after this no late completion of the old session matches.
    const std::uint64_t released = std::exchange(_sessionId, 0);
    _socketState = SocketState::Closed;
    if (_opening) std::exchange(_opening, std::nullopt)->SetResult();
    if (_closing) std::exchange(_closing, std::nullopt)->SetResult("");
    for (auto entry = _writes.begin(); entry != _writes.end();) {
        if (entry->second.session != released) {
            ++entry;
            continue;
        }
        // The entry is removed before its waiter is failed, so a late `HandleWritten` finds
        // nothing to complete twice.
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
        // Raised before the wait of `ConnectAsync` ends. A throwing handler is logged, so it
        // cannot leave that caller waiting.
        OnOpen.Raise();
    } catch (const std::exception& error) {
        LogError(Tag, fmt::format("Error in OnOpen handler: {}", error.what()));
    }
    // May be empty by now: a handler of `OnOpen` that calls `CloseAsync` has already taken it.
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
    // Messages that arrive during a requested close are dropped, because the state is then
    // `Closing`.
    if (session != _sessionId || _state != WebSocketState::Open) return;
    try {
        OnMessage.Raise(bytes);
    } catch (const std::exception& error) {
        LogError(Tag, fmt::format("Error in OnMessage handler: {}", error.what()));
    }
}

void NativeWebSocketClient::HandleEnded(std::uint64_t session, const std::string& reason, const std::string& logLine) {
    if (session != _sessionId) return;
    // Set even for a requested close, so `SendTextAsync` refuses from here on. `_state` then stays
    // `Closing` until `CloseAsync` finishes.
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
    // The write was already failed by `ReleaseSession`. Write numbers are not reused between
    // sessions, so no session check is needed.
    if (entry == _writes.end()) return;
    const CompletionSource<> done = entry->second.done;
    _writes.erase(entry);
    if (error.empty())
        done.SetResult();
    else
        done.SetError(std::runtime_error(error));
}

void NativeWebSocketClient::HandleClosed(std::uint64_t session, const std::string& error) {
    // Without a waiting `CloseAsync` there is nobody to tell. Taking `_closing` out makes a second
    // report for the same close do nothing.
    if (session != _sessionId || !_closing) return;
    std::exchange(_closing, std::nullopt)->SetResult(error);
}

}  // namespace chat
