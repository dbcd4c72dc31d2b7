#pragma once

namespace metagame {

/// What the catalogue, the remote configuration and the player's file say of one cosmetic item.
struct CosmeticFlags {
    bool allowed = false;
    bool purchased = false;
    bool eventBased = false;
    bool available = false;
    bool showed = false;
    bool unlocked = false;
    bool free = false;
    bool rewarded = false;
    bool priced = false;

    bool operator==(const CosmeticFlags&) const = default;
};

}  // namespace metagame
