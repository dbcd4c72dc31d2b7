#pragma once

#include "social/core/player.h"
#include "social/core/player_cache.h"

#include <functional>
#include <memory>
#include <string>

namespace social {

enum class TundrelEnvironment { Development = 0, Production = 1 };

/// Chooses the backend: production, or the development table for any other value.
struct SocialConfig {
    TundrelEnvironment tundrelEnvironment = TundrelEnvironment::Production;

    explicit SocialConfig(TundrelEnvironment environment) : tundrelEnvironment(environment) {}
};

/// The social client's entry. Nothing is requested before a host calls `Init`; every callback runs on the main thread.
class Social {
public:
    static Social& Instance();

    /// Creates or fetches the player's profile; the answer comes through one of the two callbacks below.
    void Init(SocialConfig socialConfig);
    /// The configuration last handed to `Init`, else production.
    social::SocialConfig SocialConfig() const;
    /// True after the backend answered the player request. A start from the stored profile leaves it false.
    bool IsInitialized() const;

    /// A copy of the stored profile; changing it changes nothing stored.
    Player GetPlayer();
    /// Another player by social id, from memory unless `forceRefresh`.
    void GetPlayer(const std::string& socialId, std::function<void(Player)> response,
                   std::function<void(std::string)> onFailed, std::function<void(std::string)> onError,
                   bool forceRefresh = false);
    /// Sends profile changes and stores the backend's reply, never `newPlayer` itself.
    void UpdatePlayer(const Player& newPlayer, std::function<void()> onSuccess,
                      std::function<void(std::string)> onFailed, std::function<void(std::string)> onError);

    /// Team chat registers its start here, so that this client needs nothing of it. Run after each successful start
    /// while "tundrel_chat_enabled" is on.
    static void SetChatStarter(std::function<void()> startChat);

    std::function<void()> OnInitializeCallback;
    std::function<void(std::string)> OnInitializeFailedCallback;

private:
    struct SocialInternal;

    Social();
    ~Social();
    void RaiseInitialized();

    std::unique_ptr<SocialInternal> _internal;
};

}  // namespace social
