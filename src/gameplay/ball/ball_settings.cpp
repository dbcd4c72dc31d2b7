/*
 * Hands out ball tuning by asset name and lets remote values replace three of the player's speeds.
 * Each `Find` keeps its objects in function-local statics, so everyone asking for the same name
 * shares one instance, and a field changed through one pointer changes for all holders.
 */
#include "gameplay/ball/ball_settings.h"

#include "framework/remote/publisher_extension.h"
#include "framework/remote/remote_keys.h"

namespace gameplay {

using framework::PublisherExtension;
using framework::RemoteKeys;

std::shared_ptr<BallSettings> BallSettings::Find(std::string_view assetName) {
    static const auto player = std::make_shared<PlayerBallSettings>();
    static const auto enemy = std::make_shared<BallSettings>();
    if (assetName == PlayerAssetName) return player;
    if (assetName == EnemyAssetName) return enemy;
    return nullptr;
}

// Asks for the remote value on each call and passes the asset's field as the default; an enemy's
// plain `BallSettings` returns its field directly.
float PlayerBallSettings::BallMoveSpeed() const {
    return PublisherExtension::GetRemoteFloat(RemoteKeys::PlayerStartMoveSpeed, ballMoveSpeed);
}

float PlayerBallSettings::BallTurnSpeed() const {
    return PublisherExtension::GetRemoteFloat(RemoteKeys::PlayerStartTurnSpeed, ballTurnSpeed);
}

float PlayerBallSettings::BallSideSpeed() const {
    return PublisherExtension::GetRemoteFloat(RemoteKeys::PlayerSideMoveSpeed, ballSideSpeed);
}

std::shared_ptr<BallCrashAnimationSettings> BallCrashAnimationSettings::Find(std::string_view assetName) {
    static const auto crash = std::make_shared<BallCrashAnimationSettings>();
    return assetName == AssetName ? crash : nullptr;
}

std::shared_ptr<BallBumpAnimationSettings> BallBumpAnimationSettings::Find(std::string_view assetName) {
    static const auto bump = std::make_shared<BallBumpAnimationSettings>();
    return assetName == AssetName ? bump : nullptr;
}

}  // namespace gameplay
