#pragma once

#include <memory>
#include <string_view>

namespace gameplay {

/// Speeds and scale tuning of a ball. Of these only the move, turn and side speeds are read by the game.
class BallSettings {
public:
    static constexpr std::string_view PlayerAssetName = "Default_Ball_Settings";
    static constexpr std::string_view EnemyAssetName = "Enemy_Ball_Settings";

    float startScale = 0.5f;
    float minScale = 0.5f;
    float maxScale = 1.4f;
    float scaleValuePerLevel = 0.01f;
    float ballMoveSpeed = 16;  ///< Metres per second along the road.
    float ballTurnSpeed = 14;  ///< Metres per second of rolling surface.
    float ballBonusSpeed = 20;
    float ballSideSpeed = 24;  ///< Metres per second on a side road.

    virtual ~BallSettings() = default;
    virtual float StartScale() const { return startScale; }
    virtual float MinScale() const { return minScale; }
    virtual float MaxScale() const { return maxScale; }
    virtual float ScaleValuePerLevel() const { return scaleValuePerLevel; }
    virtual float BallMoveSpeed() const { return ballMoveSpeed; }
    virtual float BallTurnSpeed() const { return ballTurnSpeed; }
    virtual float BallBonusSpeed() const { return ballBonusSpeed; }
    virtual float BallSideSpeed() const { return ballSideSpeed; }

    /// The named asset, made with its defaults on first use and shared from then on; null for an unknown name.
    static std::shared_ptr<BallSettings> Find(std::string_view assetName);
};

/// The player's settings: three speeds can be overridden remotely, the asset's own values being the defaults.
class PlayerBallSettings : public BallSettings {
public:
    float BallMoveSpeed() const override;
    float BallTurnSpeed() const override;
    float BallSideSpeed() const override;
};

struct BallCrashAnimationSettings {
    static constexpr std::string_view AssetName = "Default_Ball_Crash_Settings";

    float crashImpulseSpeed = 25;  ///< Metres per second.
    float recoverySpeed = 14;
    float crashImpulseTime = 0.3f;  ///< Game seconds, as the two below.
    float recoveryTime = 1;
    float bonusRecoveryTime = 1;

    static std::shared_ptr<BallCrashAnimationSettings> Find(std::string_view assetName);
};

struct BallBumpAnimationSettings {
    static constexpr std::string_view AssetName = "Default_Ball_Bump_Animation_Settings";

    float bumpHeightValue = 0.5f;  ///< Metres.
    float bumpDuration = 0.07f;    ///< Game seconds.
    float bumpRecoveryDuration = 0.07f;

    static std::shared_ptr<BallBumpAnimationSettings> Find(std::string_view assetName);
};

}  // namespace gameplay
