#pragma once

#include <string_view>

namespace publisher {

/// The SDK's own popup kinds: they choose between the in-engine popup and the native dialog, and the remote style.
enum class PopupType {
    ForceUpdate = 0,
    Blocked = 1,
    Ccpa = 2,
    Gdpr = 3,
    Vppa = 4,
    Tos = 5,
    Pin = 6,
    Loading = 7,
    Error = 8,
    Settings = 9,
    NetworkOffline = 10,
    InGameSettings = 11,
    Social = 12,
    AgeBlocked = 13,
    Collectibles = 14,
    Alert = 15,
};

/// The enumerator's name, which is also the key of its remote style.
std::string_view PopupTypeToKey(PopupType type);

}  // namespace publisher
