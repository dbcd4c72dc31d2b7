/*
 * Looks up a player by social id, first in a map in memory and then at the backend. A reply with
 * data is stored before the caller hears of it, so a later lookup of that id is answered from the
 * map. Failures store nothing, and an earlier entry stays in place.
 */
#include "social/core/player_cache.h"

#include "engine/core/strings.h"
#include "social/core/request.h"
#include "social/core/social_log.h"

namespace social {
namespace {

/// The player-detail request has no field of its own.
using PlayerRequest = SocialBaseData;

}  // namespace

void SocialIdPlayerCache::GetPlayer(const std::string& socialId, std::function<void(Player)> onResponse,
                                    std::function<void(std::string)> onFailed, std::function<void(std::string)> onError,
                                    bool forceRefresh) {
    // A hit is answered before GetPlayer returns, while a posted request answers through its
    // callbacks. With forceRefresh the entry is passed over, not removed.
    if (const auto cached = IsPlayerCached(socialId); cached && !forceRefresh) return CallHost(onResponse, *cached);
    std::string url;
    try {
        // PathSegment throws for "." and "..", and the catch turns that into an onError call, so
        // no request is sent for them.
        url = engine::ReplaceAll(CurrentEndpoints().GetPlayerWithSocialIDEp, "{socialId}", PathSegment(socialId));
    } catch (const std::invalid_argument& error) {
        return CallHost(onError, std::string(error.what()));
    }
    SenderCallbacks<Player> callbacks{
        .onResponse =
            [this, socialId, onResponse, onError](GenericResponse<Player> response) {
                if (!response.data) return CallHost(onError, std::string("Response is null"));
                // The cache takes its copy first, because the next line moves the data out of the
                // response.
                CachePlayer(socialId, *response.data);
                CallHost(onResponse, std::move(*response.data));
            },
        .onError =
            [onError](std::string error) {
                SocialLog::Error("Social", error);
                CallHost(onError, error);
            },
        .onFailedResponse =
            [onFailed](FailedRequest request) {
                CallHost(onFailed, GetTournamentErrorResponse(request).Message.value_or(""));
            },
    };
    PostWithResponseSocial<Player>(url, PrepareBodyJson(PlayerRequest()), std::move(callbacks), 0);
}

std::optional<Player> SocialIdPlayerCache::IsPlayerCached(const std::string& socialId) const {
    const auto entry = _cachedPlayers.find(socialId);
    return entry == _cachedPlayers.end() ? std::nullopt : std::optional(entry->second);
}

void SocialIdPlayerCache::CachePlayer(const std::string& socialId, Player player) {
    // Overwrites an existing entry, which a plain insert would keep, so a forced refresh takes
    // effect.
    _cachedPlayers.insert_or_assign(socialId, std::move(player));
}

}  // namespace social
