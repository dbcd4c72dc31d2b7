// Frames from the chat server, through the client's own reading and dispatch.
#include "chat/client/chat_client.h"
#include "fuzz_target.h"

namespace {

/// An open connection that discards what it is asked to send.
class SilentTransport : public chat::IWebSocketClient {
public:
    chat::WebSocketState State() const override { return chat::WebSocketState::Open; }
    engine::Task<> ConnectAsync(std::string, std::optional<chat::WebSocketHeaders>) override { co_return; }
    engine::Task<> CloseAsync() override { co_return; }
    engine::Task<> SendTextAsync(std::string) override { co_return; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto transport = std::make_shared<SilentTransport>();
    static chat::ChatClient client(transport);
    transport->OnMessage.Raise(std::vector<std::uint8_t>(data, data + size));
    return 0;
}
