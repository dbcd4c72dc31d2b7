#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace test {

/// A fresh certificate authority and a certificate that it issued for one host name, all PEM.
struct TestCertificates {
    std::string authorityPem;
    std::string certificatePem;
    std::string privateKeyPem;
};

TestCertificates MakeCertificates(const std::string& hostName);

/// A websocket server on loopback, run on a thread of its own. Its observations and actions may be used from the
/// test's thread; an action on the connection waits until it is done.
class WebSocketServer {
public:
    struct Handshake {
        std::string target;
        std::map<std::string, std::string> headers;
    };
    /// Given each text message received, gives what to send back.
    using Responder = std::function<std::vector<std::string>(const std::string&)>;

    /// Plain ws on 127.0.0.1, or wss on "localhost" with these certificates.
    explicit WebSocketServer(std::optional<TestCertificates> tls = std::nullopt);
    ~WebSocketServer();
    WebSocketServer(const WebSocketServer&) = delete;
    WebSocketServer& operator=(const WebSocketServer&) = delete;

    std::string Url(const std::string& target = "/") const;
    int Port() const;

    /// Set before the client connects.
    void SetResponder(Responder responder);
    /// Takes connections but never answers their handshake.
    void SetSilent(bool isSilent);
    /// Opens connections but never reads from them, so that a closing handshake is never answered.
    void SetDeafAfterOpening(bool isDeaf);
    /// Ends that many of the next connections right after their opening handshake.
    void DropAfterOpening(int connections);

    int Connections() const;
    std::vector<Handshake> Handshakes() const;
    std::vector<std::string> Received() const;
    /// When each message of `Received` was read whole.
    std::vector<std::chrono::steady_clock::time_point> Arrivals() const;
    int Pongs() const;
    /// "code reason" of each close frame that a client sent.
    std::vector<std::string> ClientCloses() const;

    /// These act on the latest connection.
    void Send(const std::string& text);
    /// One text message in as many frames as there are pieces.
    void SendFragments(const std::vector<std::string>& pieces);
    void SendBinary(const std::string& bytes);
    void Ping();
    void Close(std::uint16_t code);
    /// Ends the connection without a closing handshake.
    void Drop();

    struct State;

private:
    std::unique_ptr<State> _state;
};

}  // namespace test
