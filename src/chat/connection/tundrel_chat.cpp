/*
 * Keeps the chat connected behind a static facade. Connect prepares the transport and the
 * ChatClient when needed, builds the token and address, and runs ConnectInternal against a
 * deadline. Status events from the ChatClient come back to ChatConnection, which passes them on
 * and starts ReconnectionLoop after a loss; that loop calls Connect again with growing pauses. The
 * flags isConnecting and isAttemptingReconnection keep the two paths from starting each other
 * twice, so their order of change matters.
 */
#include "chat/connection/tundrel_chat.h"

#include "chat/chat_log.h"
#include "chat/connection/jwt_helper.h"
#include "chat/scoped_connection.h"

#include "engine/core/errors.h"
#include "engine/core/immortal.h"
#include "engine/core/strings.h"
#include "platform/settings.h"
#include "publisher/core/utils.h"
#include "social/core/endpoints.h"
#include "social/core/exceptions.h"
#include "social/core/sdk_link.h"
#include "social/core/social.h"

#include <algorithm>

namespace chat {
namespace {

constexpr std::string_view Tag = "TundrelChat";

// Refuses control characters and DEL. The cast matters where char is signed: bytes from 0x80 up
// would be negative there and would count as below 0x20.
bool IsHeaderSafe(std::string_view text) {
    return std::ranges::none_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

/// The state behind the static facade; it owns the tasks and subscriptions of the connection.
class ChatConnection : public Owner {
public:
    Task<bool> Connect(bool isReconnection);
    void Initialize();
    void CleanupResources();
    Task<> ConnectInternal(std::string url, std::string authToken);
    void HandleChatClientConnectionStatusChanged(const ConnectionStatusEventArgs& status);
    void HandleChatClientError(const ErrorEventArgs& error);
    Task<> ReconnectionLoop();
    void StartReconnectionLoop(std::string_view why);
    /// A text with the current token blotted out: library messages may quote the address.
    std::string Redacted(std::string text) const { return _token.empty() ? text : ReplaceAll(text, _token, "[token]"); }
    WebSocketState State() const { return client ? client->ConnectionState() : WebSocketState::Closed; }

    // Read when Initialize creates the transport, so it has to be set before the first connection.
    NativeWebSocketClient::Options transportOptions;
    std::shared_ptr<NativeWebSocketClient> transport;
    std::unique_ptr<ChatClient> client;
    Event<bool> onConnectionStatusChanged;
    bool isInitialized = false;
    // True from the start of an attempt in Connect until its end. Meanwhile a second Connect
    // returns false and a reported loss starts no loop.
    bool isConnecting = false;
    bool isAttemptingReconnection = false;

private:
    // Belongs to the latest attempt in Connect; the pauses between attempts have their own in
    // _reconnectionCts.
    Cancellation _connectionCts;
    // Attempts since the last success or fresh start. It sets the length of the next pause and
    // ends the loop at the maximum.
    int _reconnectionAttempts = 0;
    Cancellation _reconnectionCts;
    // Number of the newest loop, by which an older one that wakes up late knows that it was
    // replaced.
    int _reconnectionLoops = 0;
    bool _explicitDisconnect = false;  ///< Nothing asks for a disconnect yet, so it stays false.
    // Set by the status handler and consumed at the end of Connect, so it does not carry over to a
    // later attempt.
    bool _wasLostWhileConnecting = false;
    // Kept after the address is built, so that Redacted can find it in later messages.
    std::string _token;
};

// The static methods of TundrelChat all work on this one object.
ChatConnection& Chat() {
    return Immortal<ChatConnection>();
}

void ChatConnection::Initialize() {
    LogInfo(Tag, "Initialize called");
    if (isInitialized) {
        LogInfo(Tag, "Already initialized");
        return;
    }
    if (isConnecting || isAttemptingReconnection) {
        LogInfo(Tag, "Initialization, connection, or reconnection already in progress");
        return;
    }
    try {
        _explicitDisconnect = false;
        LogInfo(Tag, "Creating WebSocket client instance...");
        transport = std::make_shared<NativeWebSocketClient>(transportOptions);
        // A second subscription beside the ChatClient's own, used only to log the text with the
        // token removed.
        transport->OnError.Subscribe(this, [this](const std::string& text) {
            LogError(Tag, fmt::format("Native WebSocket error: {}", Redacted(text)));
        });
        LogInfo(Tag, "Creating ChatClient instance...");
        client = std::make_unique<ChatClient>(transport);
        client->ConnectionStatusChanged.Subscribe(this, &ChatConnection::HandleChatClientConnectionStatusChanged);
        client->ErrorOccurred.Subscribe(this, &ChatConnection::HandleChatClientError);
        isInitialized = true;
        LogInfo(Tag, "Initialized successfully");
    } catch (const std::exception& error) {
        LogError(Tag, fmt::format("Initialization failed: {}", error.what()));
        // Takes down whatever was built before the failure, so the next call starts from nothing.
        CleanupResources();
    }
}

void ChatConnection::CleanupResources() {
    LogInfo(Tag, "Cleaning up resources");
    if (client) {
        // Unsubscribed before Dispose, so that closing on purpose is not taken for a loss and
        // answered with a reconnection.
        client->ConnectionStatusChanged.Unsubscribe(this);
        client->ErrorOccurred.Unsubscribe(this);
        client->Dispose();
        client.reset();
    }
    transport.reset();
    isInitialized = false;
}

// Gives true only if the connection is open at the end. Failures in the attempt are logged and
// turned into false, not thrown. `isReconnection` tells the loop's own calls from those of the
// game.
Task<bool> ChatConnection::Connect(bool isReconnection) {
    LogInfo(Tag, "ConnectAsync called");
    if (!isInitialized) {
        LogInfo(Tag, "ConnectAsync: Not initialized, initializing now");
        Initialize();
        if (!isInitialized) {
            LogError(Tag, "ConnectAsync: Initialization failed");
            co_return false;
        }
    }
    _explicitDisconnect = false;
    // A fresh request resets the count and ends any leftover pause. While a loop is running it
    // leaves both alone, so the loop keeps its place.
    if (!isAttemptingReconnection && !isReconnection) {
        _reconnectionCts.Cancel();
        _reconnectionAttempts = 0;
    }
    if (isConnecting) {
        LogInfo(Tag, "ConnectAsync: Connection already in progress.");
        // False means here that this call opened nothing; the attempt under way may still succeed,
        // and OnConnectionStatusChanged then tells.
        co_return false;
    }
    if (State() == WebSocketState::Open) {
        LogInfo(Tag, "ConnectAsync: Already connected.");
        co_return true;
    }
    isConnecting = true;
    _connectionCts.Cancel();
    // The old one has been cancelled, so the new attempt needs its own. The local copy stays with
    // this attempt even if the member is replaced later.
    _connectionCts = Cancellation();
    const Cancellation cancellation = _connectionCts;

    bool isConnected = false;
    std::string url;
    std::string socialId;
    try {
        socialId = social::Social::Instance().GetPlayer().socialId.value_or("");
        if (socialId.empty()) {
            LogError(Tag, "ConnectAsync: Player social ID is empty.");
            throw std::logic_error("Player social ID is empty for ConnectAsync.");
        }
        // The social id also travels as the Bearer value: a line break there would start a header of its own.
        if (!IsHeaderSafe(socialId)) throw std::logic_error("Player social ID holds control characters.");
        const platform::Settings& settings = platform::Settings::Current();
        // Stored before the address is built, so that any message logged from here on can have it
        // blotted out.
        _token = JwtHelper::GenerateJwtToken(social::sdk::UserId(), settings.game_id, settings.game_secret);
        url = TundrelChat::GetChatUrl(socialId, _token);
        LogInfo(Tag, fmt::format("Connecting to WebSocket: {}", WithoutQuery(url)));
    } catch (const std::exception& error) {
        LogError(Tag, fmt::format("ConnectAsync: Pre-connection error: {}", Redacted(error.what())));
        // This exit does not reach the end of the method, so it lifts the flag itself. Left set,
        // it would make every later Connect return false.
        isConnecting = false;
        co_return false;
    }

    // Started without being awaited, so that the wait below can watch the deadline as well as the
    // result. The token travels in the address, and the social id is what goes out as the Bearer
    // value.
    const Task<> attempt = ConnectInternal(url, socialId);
    try {
        const double deadline = Time::Now() + TundrelChat::ConnectSeconds;
        co_await Until([&] { return attempt.IsDone() || Time::Now() >= deadline; }).With(cancellation);
        if (!attempt.IsDone()) {
            // A timeout throws nothing: isConnected stays false and the attempt is stopped below.
            LogError(Tag, "ConnectAsync: Connection attempt timed out.");
        } else {
            // Called for its exception, which brings a failure of ConnectInternal into the
            // handlers below.
            attempt.Result();
            // Asked again because the connection may have dropped after it was reported open.
            isConnected = State() == WebSocketState::Open;
            if (isConnected)
                LogInfo(Tag, "ConnectAsync: Connection successful.");
            else
                LogError(Tag,
                         fmt::format("ConnectAsync: ConnectInternalAsync completed but state is {}.", NameOf(State())));
        }
    } catch (const TaskCanceled& error) {
        if (cancellation.IsCanceled())
            LogInfo(Tag, "ConnectAsync: Connection attempt cancelled by system/caller.");
        else
            LogError(Tag, fmt::format("ConnectAsync: Connection attempt cancelled: {}", error.what()));
    } catch (const std::exception& error) {
        LogError(Tag, fmt::format("ConnectAsync: Error during connection attempt: {} - {}", Redacted(error.what()),
                                  TypeName(typeid(error))));
    }
    // Ends a ConnectInternal that is still waiting after the deadline or a cancellation.
    attempt.Stop();
    // Lowered before a loop may start below, because ReconnectionLoop gives up at once when it
    // finds this flag set.
    isConnecting = false;
    // A connection that opened and dropped while this attempt was still running was skipped by the status handler.
    if (std::exchange(_wasLostWhileConnecting, false) && !isReconnection && !isAttemptingReconnection &&
        State() != WebSocketState::Open)
        StartReconnectionLoop("Connection lost while connecting. Initiating reconnection process.");
    co_return isConnected;
}

// Succeeds only when the ChatClient has both finished connecting and reported the connection.
// Connect rules out an open connection beforehand, since the ChatClient reports no status for one
// and the wait here would last until the deadline.
Task<> ChatConnection::ConnectInternal(std::string url, std::string authToken) {
    const CompletionSource<ConnectionStatusEventArgs> reported;
    // Subscribed before connecting, so that a status raised during the connect is kept for the
    // await below. The scoped handler goes when the coroutine ends, whichever way it does.
    const ScopedConnection handler{client->ConnectionStatusChanged.Subscribe(
        this, [reported](const ConnectionStatusEventArgs& status) { reported.SetResult(status); })};
    try {
        co_await client->ConnectAsync(std::move(url), std::move(authToken));
        const ConnectionStatusEventArgs status = co_await reported.GetTask();
        if (!status.IsConnected)
            throw social::ConnectionException(fmt::format(
                "ConnectInternalAsync: WebSocket connection failed. Reason from ChatClient: {}", status.Reason));
        LogInfo(Tag, "ConnectInternalAsync: Connection reported as successful by ChatClient.");
    } catch (const TaskCanceled&) {
        throw;
    } catch (const std::exception& error) {
        LogError(Tag, fmt::format("ConnectInternalAsync: Exception: {}", Redacted(error.what())));
        throw;
    }
}

void ChatConnection::HandleChatClientConnectionStatusChanged(const ConnectionStatusEventArgs& status) {
    LogInfo(Tag, fmt::format("HandleChatClientConnectionStatusChanged: IsConnected={}, Reason='{}'. Current State: "
                             "{}, ExplicitDisconnect={}",
                             status.IsConnected, Redacted(status.Reason), NameOf(State()), _explicitDisconnect));
    // Passed on before the flags change, so a listener that asks IsAttemptingReconnection during a
    // successful reconnection still gets true.
    onConnectionStatusChanged.Raise(status.IsConnected);
    if (status.IsConnected) {
        _reconnectionAttempts = 0;
        isAttemptingReconnection = false;
        // Stops a pause between attempts. A loop that is inside Connect at this moment waits on
        // _connectionCts, so its attempt still finishes.
        _reconnectionCts.Cancel();
        LogInfo(Tag, "Connection established. Reconnection process reset.");
        return;
    }
    // A loss starts a loop only when nothing else is working on the connection. During an attempt
    // Connect decides at its end, and during a loop the next round tries again.
    if (isInitialized && !isConnecting && !isAttemptingReconnection && !_explicitDisconnect) {
        StartReconnectionLoop("Connection lost. Initiating reconnection process due to ChatClient status change.");
        return;
    }
    if (isConnecting) _wasLostWhileConnecting = true;
    LogInfo(Tag, fmt::format("Skipping reconnection. Initialized={}, Connecting={}, AttemptingRec={}, ExplicitDisc={}",
                             isInitialized, isConnecting, isAttemptingReconnection, _explicitDisconnect));
}

void ChatConnection::HandleChatClientError(const ErrorEventArgs& error) {
    LogError(Tag, fmt::format("ChatClient Error: {} - {}. Current State: {}", error.Title, Redacted(error.Message),
                              NameOf(State())));
}

void ChatConnection::StartReconnectionLoop(std::string_view why) {
    LogInfo(Tag, why);
    // Raised before the loop runs, so that a loss reported by one of its attempts does not start
    // another loop. The loop is not awaited here and goes on by itself.
    isAttemptingReconnection = true;
    _reconnectionAttempts = 0;
    ReconnectionLoop();
}

Task<> ChatConnection::ReconnectionLoop() {
    // Ends the pause of an earlier loop. The local copy below keeps this loop tied to its own
    // cancellation when a newer one replaces the member.
    _reconnectionCts.Cancel();
    _reconnectionCts = Cancellation();
    const Cancellation cancellation = _reconnectionCts;
    const int loop = ++_reconnectionLoops;
    LogInfo(Tag, "Starting Reconnection Loop.");
    try {
        while (_reconnectionAttempts < TundrelChat::MaxReconnectionAttempts && !cancellation.IsCanceled()) {
            if (State() == WebSocketState::Open || _explicitDisconnect || isConnecting) {
                LogInfo(Tag, fmt::format("Reconnection loop stopping: Open={}, ExplicitDisconnect={}, IsConnecting={}",
                                         State() == WebSocketState::Open, _explicitDisconnect, isConnecting));
                break;
            }
            const int attempt = ++_reconnectionAttempts;
            // The pause doubles with each attempt up to the maximum: one, two, four, then eight
            // times the base delay. The count starts at 1, so the first shift is by 0.
            const int waitMs =
                std::min(TundrelChat::ReconnectionBaseDelayMs << (attempt - 1), TundrelChat::ReconnectionMaxDelayMs);
            LogInfo(Tag, fmt::format("Reconnection attempt {}/{}. Waiting {}ms.", attempt,
                                     TundrelChat::MaxReconnectionAttempts, waitMs));
            co_await Seconds(waitMs / 1000.0).With(cancellation);
            // Asked again after the pause, in which the game may have connected or begun an
            // attempt of its own.
            if (cancellation.IsCanceled() || State() == WebSocketState::Open || _explicitDisconnect || isConnecting) {
                LogInfo(Tag, fmt::format("Reconnection loop stopping after delay: Cancelled={}, Open={}, "
                                         "ExplicitDisconnect={}, IsConnecting={}",
                                         cancellation.IsCanceled(), State() == WebSocketState::Open,
                                         _explicitDisconnect, isConnecting));
                break;
            }
            LogInfo(Tag, fmt::format("Reconnection Loop: Attempting ConnectAsync (attempt {}).", attempt));
            // Passing true keeps Connect from cancelling this loop, resetting its count or
            // starting a second loop when the attempt fails.
            if (co_await Connect(true)) {
                LogInfo(Tag, "Reconnection Loop: ConnectAsync reported success.");
                break;
            }
            LogInfo(Tag, fmt::format("Reconnection Loop: ConnectAsync attempt {} failed.", attempt));
        }
    } catch (const TaskCanceled&) {
        LogInfo(Tag, "Reconnection delay task was cancelled.");
    } catch (const std::exception& error) {
        LogError(Tag, fmt::format("Error in reconnection loop: {}", Redacted(error.what())));
    }
    // A loop that a newer one replaced leaves the flag to that one.
    if (loop != _reconnectionLoops) co_return;
    // With the flag down, a later ConnectAsync counts as a fresh start and has the full number of
    // attempts again.
    isAttemptingReconnection = false;
    // The status handler sets the count back to 0 on success, so a last attempt that connects is
    // not logged as giving up.
    if (_reconnectionAttempts >= TundrelChat::MaxReconnectionAttempts)
        LogError(Tag, "Max reconnection attempts reached. Stopping reconnection process.");
}

}  // namespace

Task<bool> TundrelChat::ConnectAsync() {
    return Chat().Connect(false);
}

WebSocketState TundrelChat::ConnectionState() {
    return Chat().State();
}

// Null until the first initialization succeeds. The connection object keeps ownership, and the
// pointer ends with CleanupResources, so callers should ask again and not store it.
ChatClient* TundrelChat::Client() {
    return Chat().client.get();
}

bool TundrelChat::IsInitialized() {
    return Chat().isInitialized;
}

bool TundrelChat::IsAttemptingReconnection() {
    return Chat().isAttemptingReconnection;
}

Event<bool>& TundrelChat::OnConnectionStatusChanged() {
    return Chat().onConnectionStatusChanged;
}

void TundrelChat::UseTransportOptions(NativeWebSocketClient::Options options) {
    Chat().transportOptions = std::move(options);
}

// Both values are escaped, so that a '&' or '=' in them cannot add or change a parameter of the
// query. The result holds the token and belongs in a log only through WithoutQuery.
std::string TundrelChat::GetChatUrl(std::string_view socialId, std::string_view token) {
    const bool isProduction =
        social::Social::Instance().SocialConfig().tundrelEnvironment == social::TundrelEnvironment::Production;
    const std::string& base = isProduction ? social::SocialConst().ChatEp : social::SocialConstDev().ChatEp;
    return base + "/ws/ts?social_id=" + publisher::Utils::ReplaceEscapeCharsForUrl(socialId) +
           "&token=" + publisher::Utils::ReplaceEscapeCharsForUrl(token);
}

}  // namespace chat
