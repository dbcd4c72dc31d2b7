/*
 * Runs a websocket server whose sockets are served by coroutines on one background thread. One
 * coroutine accepts connections and starts another for each, which does the handshakes, records
 * what arrives and queues the responder's replies. Calls from the test thread either read or
 * change mutex-guarded state, or post a command to the latest connection and block until it has
 * been carried out. The constructor must finish its TLS and listening setup before the thread
 * starts, and the destructor stops the thread before the state goes away.
 */
#include "chat/support/websocket_server.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <deque>
#include <future>
#include <mutex>
#include <thread>

namespace test {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace {

// One action for a connection. The code matters only to Close and the pieces only to Text and
// Binary; done stays empty for responder replies, which nobody waits for.
struct Command {
    enum class Kind { Text, Binary, Ping, Close, Drop } kind = Kind::Text;
    std::vector<std::string> pieces;
    std::uint16_t code = 0;
    std::shared_ptr<std::promise<void>> done;
};

// Hides the stream type, so that one pointer can hold either a plain or a TLS connection.
class Peer {
public:
    virtual ~Peer() = default;
    virtual void Queue(Command command) = 0;
};

}  // namespace

struct WebSocketServer::State {
    asio::io_context io;
    // Keeps io.run() from returning while no operation is pending.
    asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(io);
    asio::ssl::context tls{asio::ssl::context::tls_server};
    bool isSecure = false;
    tcp::acceptor acceptor{io};
    std::thread thread;

    mutable std::mutex mutex;  ///< Guards what follows.
    Responder responder;
    bool isSilent = false;
    int dropsAfterOpening = 0;
    bool isDeafAfterOpening = false;
    int connections = 0;
    std::vector<Handshake> handshakes;
    std::vector<std::string> received;
    std::vector<std::chrono::steady_clock::time_point> arrivals;
    int pongs = 0;
    std::vector<std::string> clientCloses;
    std::shared_ptr<Peer> latest;
    std::vector<std::shared_ptr<void>> silenced;  ///< Kept open, never answered.

    // Copies the member under the lock, so the caller holds a snapshot that later traffic does not
    // change.
    template <class T>
    T Read(T State::* member) const {
        const std::scoped_lock lock(mutex);
        return this->*member;
    }

    asio::awaitable<void> Accept();
    template <class Stream>
    asio::awaitable<void> Serve(std::shared_ptr<websocket::stream<Stream>> socket);

    // Hands the command to the server's thread and blocks until it is finished. It must not be
    // called from that thread, for instance inside a responder, because the wait would then block
    // the only thread that can finish the command.
    void Run(Command command) {
        std::shared_ptr<Peer> peer;
        {
            const std::scoped_lock lock(mutex);
            // The copy keeps this connection's peer alive even if a newer connection replaces the
            // latest one meanwhile.
            peer = latest;
        }
        if (!peer) throw std::logic_error("No client is connected");
        command.done = std::make_shared<std::promise<void>>();
        auto finished = command.done->get_future();
        asio::post(io, [peer, command = std::move(command)]() mutable { peer->Queue(std::move(command)); });
        finished.wait();
    }
};

namespace {

// Writes queued commands to one websocket in order. Its queue and flag have no lock because they
// are touched only on the server's thread.
template <class Stream>
class PeerOn final : public Peer, public std::enable_shared_from_this<PeerOn<Stream>> {
public:
    explicit PeerOn(std::shared_ptr<websocket::stream<Stream>> socket) : _socket(std::move(socket)) {}

    void Queue(Command command) override {
        _commands.push_back(std::move(command));
        // While a writer is running, the command just joins the queue and that writer's loop picks
        // it up.
        if (!_isWriting) asio::co_spawn(_socket->get_executor(), WriteQueued(), asio::detached);
    }

private:
    asio::awaitable<void> WriteQueued() {
        // The coroutine itself holds only a raw this pointer, so this reference keeps the peer
        // alive across each co_await.
        const auto self = this->shared_from_this();
        _isWriting = true;
        while (!_commands.empty()) {
            Command command = std::move(_commands.front());
            _commands.pop_front();
            boost::system::error_code error;
            // Failures land in error instead of being thrown, so a failed write still reaches the
            // set_value below and the loop goes on.
            auto token = asio::redirect_error(asio::use_awaitable, error);
            switch (command.kind) {
            case Command::Kind::Text:
            case Command::Kind::Binary:
                _socket->binary(command.kind == Command::Kind::Binary);
                // Only the last piece carries the final flag: three pieces go out with false,
                // false, true and arrive as one message. An error skips the remaining pieces.
                for (std::size_t i = 0; i < command.pieces.size() && !error; ++i)
                    co_await _socket->async_write_some(i + 1 == command.pieces.size(), asio::buffer(command.pieces[i]),
                                                       token);
                break;
            case Command::Kind::Ping: co_await _socket->async_ping({}, token); break;
            case Command::Kind::Close:
                co_await _socket->async_close(websocket::close_reason(command.code), token);
                break;
            // Closes the TCP socket beneath the websocket, so the client gets no close frame.
            case Command::Kind::Drop: beast::get_lowest_layer(*_socket).socket().close(error); break;
            }
            // Set after a failure too, so Run returns in both cases and does not report the error.
            if (command.done) command.done->set_value();
        }
        _isWriting = false;
    }

    std::shared_ptr<websocket::stream<Stream>> _socket;
    std::deque<Command> _commands;
    bool _isWriting = false;
};

}  // namespace

// Accepts until an error ends the loop. Handshakes are left to the coroutine spawned for each
// connection, so a slow client does not hold up the next one.
asio::awaitable<void> WebSocketServer::State::Accept() {
    while (true) {
        boost::system::error_code error;
        tcp::socket connection = co_await acceptor.async_accept(asio::redirect_error(asio::use_awaitable, error));
        if (error) co_return;
        if (isSecure) {
            auto socket = std::make_shared<websocket::stream<beast::ssl_stream<beast::tcp_stream>>>(
                beast::tcp_stream(std::move(connection)), tls);
            asio::co_spawn(io, Serve(socket), asio::detached);
        } else {
            auto socket = std::make_shared<websocket::stream<beast::tcp_stream>>(std::move(connection));
            asio::co_spawn(io, Serve(socket), asio::detached);
        }
    }
}

template <class Stream>
asio::awaitable<void> WebSocketServer::State::Serve(std::shared_ptr<websocket::stream<Stream>> socket) {
    boost::system::error_code error;
    auto token = asio::redirect_error(asio::use_awaitable, error);
    // Only a TLS stream has this handshake, so the branch is compiled out for plain connections.
    if constexpr (!std::same_as<Stream, beast::tcp_stream>) {
        co_await socket->next_layer().async_handshake(asio::ssl::stream_base::server, token);
        if (error) co_return;
    }
    if (Read(&State::isSilent)) {
        beast::flat_buffer ignored;
        beast::http::request<beast::http::string_body> request;
        co_await beast::http::async_read(socket->next_layer(), ignored, request, token);
        const std::scoped_lock lock(mutex);
        // Without this reference the socket would be destroyed when the coroutine returns, and the
        // client would see a closed connection instead of silence.
        silenced.push_back(socket);
        co_return;
    }

    beast::flat_buffer buffer;
    beast::http::request<beast::http::string_body> request;
    // Reading the upgrade request separately makes its target and headers available for recording;
    // async_accept then answers that same request.
    co_await beast::http::async_read(socket->next_layer(), buffer, request, token);
    if (error) co_return;
    Handshake handshake{std::string(request.target()), {}};
    // A header that occurs twice keeps its last value, and names keep the client's spelling.
    for (const auto& field : request) handshake.headers[std::string(field.name_string())] = std::string(field.value());
    // The callback captures a raw pointer because the stream owns the callback; a shared pointer
    // would make the stream keep itself alive. A close with code 1000 and reason "bye" is recorded
    // as "1000 bye".
    socket->control_callback([this, stream = socket.get()](websocket::frame_type kind, beast::string_view) {
        const std::scoped_lock lock(mutex);
        if (kind == websocket::frame_type::pong) ++pongs;
        if (kind == websocket::frame_type::close) {
            const auto& reason = stream->reason();
            clientCloses.push_back(std::to_string(reason.code) + " " +
                                   std::string(reason.reason.data(), reason.reason.size()));
        }
    });
    co_await socket->async_accept(request, token);
    if (error) co_return;
    {
        const std::scoped_lock lock(mutex);
        // Dropped and deaf connections count here too, but they add no handshake and do not become
        // the latest connection.
        ++connections;
        if (dropsAfterOpening > 0) {
            --dropsAfterOpening;
            beast::get_lowest_layer(*socket).socket().close(error);
            co_return;
        }
        if (isDeafAfterOpening) {
            silenced.push_back(socket);
            co_return;
        }
        handshakes.push_back(std::move(handshake));
        latest = std::make_shared<PeerOn<Stream>>(socket);
    }

    // There is no suspension since latest was set, so this is still this connection's own peer.
    std::shared_ptr<Peer> peer = Read(&State::latest);
    while (true) {
        beast::flat_buffer message;
        co_await socket->async_read(message, token);
        if (error) co_return;
        std::string text = beast::buffers_to_string(message.data());
        Responder respond;
        {
            const std::scoped_lock lock(mutex);
            received.push_back(text);
            arrivals.push_back(std::chrono::steady_clock::now());
            // The responder is copied and then called outside the lock, so it may use the server's
            // observations without deadlocking.
            respond = responder;
        }
        if (respond)
            for (std::string& reply : respond(text)) peer->Queue(Command{Command::Kind::Text, {std::move(reply)}});
    }
}

WebSocketServer::WebSocketServer(std::optional<TestCertificates> tls) : _state(std::make_unique<State>()) {
    if (tls) {
        _state->isSecure = true;
        _state->tls.use_certificate_chain(asio::buffer(tls->certificatePem));
        _state->tls.use_private_key(asio::buffer(tls->privateKeyPem), asio::ssl::context::pem);
    }
    // Port 0 lets the system choose a free port, which Port() reads back from the acceptor.
    const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
    _state->acceptor.open(endpoint.protocol());
    _state->acceptor.bind(endpoint);
    _state->acceptor.listen();
    asio::co_spawn(_state->io, _state->Accept(), asio::detached);
    // Started last, since the TLS context and the acceptor are set up without a lock.
    _state->thread = std::thread([state = _state.get()] { state->io.run(); });
}

WebSocketServer::~WebSocketServer() {
    _state->work.reset();
    // Stopping abandons pending operations, so the join does not wait for clients to disconnect.
    _state->io.stop();
    _state->thread.join();
}

int WebSocketServer::Port() const {
    return _state->acceptor.local_endpoint().port();
}

std::string WebSocketServer::Url(const std::string& target) const {
    // The host has to match the certificate for wss, hence the name there and the plain address
    // otherwise.
    return (_state->isSecure ? "wss://localhost:" : "ws://127.0.0.1:") + std::to_string(Port()) + target;
}

void WebSocketServer::SetResponder(Responder responder) {
    const std::scoped_lock lock(_state->mutex);
    _state->responder = std::move(responder);
}

void WebSocketServer::SetSilent(bool isSilent) {
    const std::scoped_lock lock(_state->mutex);
    _state->isSilent = isSilent;
}

void WebSocketServer::SetDeafAfterOpening(bool isDeaf) {
    const std::scoped_lock lock(_state->mutex);
    _state->isDeafAfterOpening = isDeaf;
}

void WebSocketServer::DropAfterOpening(int count) {
    const std::scoped_lock lock(_state->mutex);
    // Replaces the number of drops still outstanding rather than adding to it.
    _state->dropsAfterOpening = count;
}

int WebSocketServer::Connections() const {
    return _state->Read(&State::connections);
}

std::vector<WebSocketServer::Handshake> WebSocketServer::Handshakes() const {
    return _state->Read(&State::handshakes);
}

std::vector<std::string> WebSocketServer::Received() const {
    return _state->Read(&State::received);
}

std::vector<std::chrono::steady_clock::time_point> WebSocketServer::Arrivals() const {
    return _state->Read(&State::arrivals);
}

int WebSocketServer::Pongs() const {
    return _state->Read(&State::pongs);
}

std::vector<std::string> WebSocketServer::ClientCloses() const {
    return _state->Read(&State::clientCloses);
}

void WebSocketServer::Send(const std::string& text) {
    _state->Run({Command::Kind::Text, {text}});
}

void WebSocketServer::SendFragments(const std::vector<std::string>& pieces) {
    _state->Run({Command::Kind::Text, pieces});
}

void WebSocketServer::SendBinary(const std::string& bytes) {
    _state->Run({Command::Kind::Binary, {bytes}});
}

void WebSocketServer::Ping() {
    _state->Run({Command::Kind::Ping});
}

void WebSocketServer::Close(std::uint16_t code) {
    _state->Run({Command::Kind::Close, {}, code});
}

void WebSocketServer::Drop() {
    _state->Run({Command::Kind::Drop});
}

}  // namespace test
