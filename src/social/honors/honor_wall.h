#pragma once

#include "engine/core/json.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace social {
using engine::JsonFields;

/// An achievement that the backend records for a player.
struct Honor {
    int id = 0;
    std::string name;
    std::string description;
    std::string social_id;  ///< The player who holds it.
    std::string player_name;
    std::int64_t unlocked_at = 0;  ///< The backend's time stamp, handed on uninterpreted.

    void Fields(JsonFields& field);
};

using HonorWallResponse = std::vector<Honor>;

/// The honors of the wall, and granting one to the player. Each failure reaches `onError` once.
class HonorWall {
public:
    using OnError = std::function<void(std::string)>;

    static HonorWall& Instance();

    /// A reply of status 201 hands on no list at all.
    void GetHonors(std::function<void(std::optional<HonorWallResponse>)> onSuccess, OnError onError);
    void GrantHonor(int honorId, std::function<void()> onSuccess, OnError onError);
};

}  // namespace social
