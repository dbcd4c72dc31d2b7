#pragma once

#include "engine/scene/template.h"
#include "engine/ui/world_text.h"
#include "gameplay/bonus/bonus_wall.h"

namespace gameplay {

/// A wall of loose cubes behind a solid block, passed when the ball's number at entry reaches the wall's. Every wall
/// passed costs the ball its share and speeds it up, to a cap.
class BonusWallDefault : public BonusWallBase {
public:
    static constexpr std::string_view FirstWallText = "FINISH";

    engine::Template<BonusCube> bonusCubeBlueprint;
    engine::Ref<engine::WorldText> multiplierText;
    float explosionForce = 12;
    float additionalPlayerSpeed = 6;      ///< Metres per second gained at each wall passed.
    float maxAdditionalPlayerSpeed = 60;  ///< Metres per second.
    int roadWidth = 6;                    ///< Metres.
    int width = 6;                        ///< Cubes across.
    int height = 4;                       ///< Cubes up.

    void Initialize(BonusManager& manager, engine::Spline& path, float distance, int wallNumber, engine::Color color,
                    int wallOrder, bool isBonus, bool isFirst) override;
    void SetDistance(float distance) override;
    void JobDone() override;
    engine::Vec3 CubeSlot(int column, int row) const;
    bool IsPlaceholderShown() const { return _placeholder && _placeholder->IsActiveSelf(); }
    /// The solid block in front of the cubes counts while it stands.
    float Depth() const override;

protected:
    void SetRemoteVariables() override;
    void SetPlaceHolderObject(engine::Color color) override;
    bool CheckSuccessMigration() const override;
    void SuccessfulMigration() override;
    void FailedMigration() override;
    void FireOnPlayerDetect(bool atPlayerFront) override;

private:
    engine::Ref<engine::GameObject> _placeholder;
    float _cubeCurrentScale = 1;
};

/// A wall of number blocks that costs the ball the wall's number, or one level-end shield; the stage's first walls
/// are power walls that the ball breaks for free. The wall is met once, whichever of its blocks the ball touches
/// first: a ball that rides on the seam of two blocks pays once and is paid once.
class BonusWallAlternative : public BonusWallBase {
public:
    /// The break colour is the colour of the wall this many places further on.
    static constexpr int BreakColorLead = 3;

    engine::Template<BonusBreakable> bonusCubeBlueprint;
    float additionalPlayerSpeed = 0;
    float maxAdditionalPlayerSpeed = 40;
    int roadWidth = 6;  ///< Metres.
    int width = 3;
    int height = 1;

    void Initialize(BonusManager& manager, engine::Spline& path, float distance, int wallNumber, engine::Color color,
                    int wallOrder, bool isBonus, bool isFirst) override;

protected:
    void SetRemoteVariables() override;
    void SubscribePlayerDetector() override;
    bool CheckSuccessMigration() const override;
    void SuccessfulMigration() override;
    void FireOnPlayerDetect(bool /*atPlayerFront*/) override {}
    void FireOnPlayerEnter(bool atPlayerFront) override;

private:
    /// A block that the ball touched after the wall was met breaks with the wall that the ball passed.
    void OnBlockHit(BonusBreakable& block, bool atPlayerFront);

    float _cubeCurrentScale = 2;
    bool _isMet = false;
    bool _isPassed = false;
};

}  // namespace gameplay
