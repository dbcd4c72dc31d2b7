#pragma once

#include "social/core/player.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace social {

/// Other players' profiles by social id. They live in memory for the whole process and never expire.
class SocialIdPlayerCache {
public:
    void GetPlayer(const std::string& socialId, std::function<void(Player)> onResponse,
                   std::function<void(std::string)> onFailed, std::function<void(std::string)> onError,
                   bool forceRefresh = false);
    std::optional<Player> IsPlayerCached(const std::string& socialId) const;
    void CachePlayer(const std::string& socialId, Player player);

private:
    std::map<std::string, Player> _cachedPlayers;
};

}  // namespace social
