/*
 * Starts the social client, keeps the player's own profile and sends changes to it. One
 * `SocialInternal` behind the singleton holds the configuration, the start flag, the profile and
 * the cache of other players. The profile is read from the data store on first need; after that
 * each accepted reply that carries a player replaces it in memory and in the store. `Init` posts
 * the player request, and both a good answer and a failure with a usable stored profile end in
 * `RaiseInitialized`.
 */
#include "social/core/social.h"

#include "social/core/data_store.h"
#include "social/core/request.h"
#include "social/core/sdk_link.h"

namespace social {
namespace {

constexpr std::string_view PlayerDataStoreKey = "PlayerDataStoreKey";
// Seconds; the fallback for the remote value "social_player_timeout".
constexpr int PlayerTimeoutSeconds = 5;

using PlayerRequest = SocialBaseData;

/// The fields of a profile change; country, ids and team are the backend's.
struct PlayerUpdateRequest : SocialBaseData {
    Text playerName;
    Text profilePicture;
    Text content;
    int status = 0;
    int badge = 0;

    explicit PlayerUpdateRequest(const Player& player)
        : playerName(player.playerName), profilePicture(player.profilePicture), content(player.content),
          status(player.status), badge(player.badge) {}

    // The base's fields go first. Without that call the body would hold the profile alone and lose
    // what `SocialBaseData` adds to every request.
    void Fields(JsonFields& field) {
        SocialBaseData::Fields(field);
        field("player_name", playerName)("profile_picture", profilePicture)("content", content);
        field("status", status)("badge", badge);
    }
};

// A function-local static is built on first use, so a starter can be registered even while other
// files' globals are still being set up.
std::function<void()>& ChatStarter() {
    static std::function<void()> starter;
    return starter;
}

// An error body without a message gives an empty string, so the host's callback still runs with a
// value.
std::string FailedMessage(const FailedRequest& request) {
    return GetTournamentErrorResponse(request).Message.value_or("");
}

}  // namespace

struct Social::SocialInternal {
    social::SocialConfig config{TundrelEnvironment::Production};
    SocialIdPlayerCache socialIdPlayerCache;
    bool isInitialized = false;
    bool isPlayerLoaded = false;
    Player player;

    // Reads the store once. A missing record gives a default `Player` and counts as loaded too, so
    // the store is not asked again.
    Player& StoredPlayer() {
        if (!isPlayerLoaded) {
            player = SocialDataStore::Load<Player>(PlayerDataStoreKey).value_or(Player());
            isPlayerLoaded = true;
        }
        return player;
    }

    void SetPlayer(Player newPlayer) {
        player = std::move(newPlayer);
        // Set here as well: otherwise the first `StoredPlayer` after a reply would load from the
        // store again over the player just set.
        isPlayerLoaded = true;
        SocialDataStore::Save(PlayerDataStoreKey, player);
    }
};

Social& Social::Instance() {
    // Never deleted, so callbacks that capture `this` and calls made during program exit still
    // find a living object.
    static Social* instance = new Social();
    return *instance;
}

// Both are defined here, where `SocialInternal` is a complete type; the `unique_ptr` needs that to
// delete it.
Social::Social() : _internal(std::make_unique<SocialInternal>()) {}
Social::~Social() = default;

void Social::SetChatStarter(std::function<void()> startChat) {
    ChatStarter() = std::move(startChat);
}

void Social::Init(social::SocialConfig socialConfig) {
    SocialInternal& internal = *_internal;
    // Taken over before the check below, so a refused second call still changes what
    // `SocialConfig` and `IsProductionEnvironment` report.
    internal.config = socialConfig;
    if (internal.isInitialized) {
        SocialLog::Error("Social", "Multiple init requested");
        return CallHost(OnInitializeFailedCallback, std::string("Multiple init requested"));
    }
    // Shared by both failure paths. With a stored social id such as "p1" the host gets
    // `OnInitializeCallback` and can go on with the stored profile; with an absent or empty one it
    // gets `OnInitializeFailedCallback` and the error.
    const auto fail = [this](std::string error) {
        SocialInternal& state = *_internal;
        SocialLog::Error("Social", error);
        state.isInitialized = false;
        if (const Text& socialId = state.StoredPlayer().socialId; socialId && !socialId->empty())
            return RaiseInitialized();
        SocialLog::Error("Social", error);
        CallHost(OnInitializeFailedCallback, error);
    };
    SenderCallbacks<Player> callbacks{
        .onResponse =
            [this](GenericResponse<Player> response) {
                // A reply without a player leaves the stored profile as it is; the start still
                // succeeds.
                if (response.data) _internal->SetPlayer(std::move(*response.data));
                RaiseInitialized();
                _internal->isInitialized = true;
            },
        .onError = fail,
        .onFailedResponse = [fail](FailedRequest request) { fail(FailedMessage(request)); },
    };
    const int timeout = sdk::RemoteInt("social_player_timeout", PlayerTimeoutSeconds);
    PostWithResponseSocial<Player>(CurrentEndpoints().PlayerEp, PrepareBodyJson(PlayerRequest()), std::move(callbacks),
                                   timeout);
}

void Social::RaiseInitialized() {
    // Chat is started ahead of the host's own callback, for a start from the stored profile as
    // well. It stays off unless the remote value turns it on.
    if (sdk::RemoteBool("tundrel_chat_enabled", false)) CallHost(ChatStarter());
    CallHost(OnInitializeCallback);
}

social::SocialConfig Social::SocialConfig() const {
    return _internal->config;
}

bool Social::IsInitialized() const {
    return _internal->isInitialized;
}

Player Social::GetPlayer() {
    return _internal->StoredPlayer().Clone();
}

void Social::GetPlayer(const std::string& socialId, std::function<void(Player)> response,
                       std::function<void(std::string)> onFailed, std::function<void(std::string)> onError,
                       bool forceRefresh) {
    _internal->socialIdPlayerCache.GetPlayer(socialId, std::move(response), std::move(onFailed), std::move(onError),
                                             forceRefresh);
}

void Social::UpdatePlayer(const Player& newPlayer, std::function<void()> onSuccess,
                          std::function<void(std::string)> onFailed, std::function<void(std::string)> onError) {
    // Three outcomes: a reply goes through `HandleResponse`, which may still end in `onError`; a
    // failure without a usable response goes to `onError`; a failed response gives its message to
    // `onFailed`.
    SenderCallbacks<Player> callbacks{
        .onResponse =
            [this, onSuccess, onError](GenericResponse<Player> response) {
                HandleResponse<Player>(
                    &response,
                    [this, onSuccess](std::optional<Player> player) {
                        // Success without a player in the reply is still reported, but then the
                        // stored profile keeps its old values.
                        if (player) _internal->SetPlayer(std::move(*player));
                        CallHost(onSuccess);
                    },
                    onError);
            },
        .onError = onError,
        .onFailedResponse = [onFailed](FailedRequest request) { CallHost(onFailed, FailedMessage(request)); },
    };
    PostWithResponseSocial<Player>(CurrentEndpoints().PlayerUp, PrepareBodyJson(PlayerUpdateRequest(newPlayer)),
                                   std::move(callbacks), 0);
}

// Asks the singleton on each call, so the answer follows the latest `Init`; before the first one
// it is true.
bool IsProductionEnvironment() {
    return Social::Instance().SocialConfig().tundrelEnvironment == TundrelEnvironment::Production;
}

}  // namespace social
