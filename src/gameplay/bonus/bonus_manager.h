#pragma once

#include "engine/render/particle_system.h"
#include "engine/scene/template.h"
#include "engine/spline/spline_positioner.h"
#include "gameplay/bonus/bonus_end.h"
#include "gameplay/bonus/bonus_high_score.h"
#include "gameplay/bonus/bonus_layout.h"
#include "gameplay/bonus/bonus_wall_variants.h"

#include <functional>
#include <vector>

namespace gameplay {

/// The bonus stage at the end of every level's road: it lays out the numbered walls on the bonus path, moves the
/// ball onto that path at the road's end, pays for every wall passed, keeps the player's bonus records and ends the
/// level once the ball stops at a wall or reaches the end.
///
/// The stage is entered once a level and ends the level once, also when the bonus-finished offer cannot open.
class BonusManager : public engine::Component {
public:
    static constexpr float CameraEaseSeconds = 0.5f;
    static constexpr double EndDelay = 1;           ///< Game seconds from the stop to the level's end.
    static constexpr double OfferDelay = 2.5;       ///< Game seconds from the podium to the offer.
    static constexpr double AfterOfferDelay = 0.2;  ///< Game seconds from the offer's close to the level's end.
    static constexpr float PowerEndTweenSeconds = 0.5f;
    static constexpr float NarrowSeconds = 0.3f;  ///< Game seconds in which an entering ball moves within the bound.
    static constexpr int OfferMultiplier = 2;

    // Template.
    engine::Ref<engine::Spline> splineComputer;
    engine::Ref<engine::SplinePositioner> splinePositioner;
    engine::Ref<BonusHighScore> highScoreObject;
    engine::Ref<BonusEnd> bonusEnd;
    engine::Template<BonusRoad> roadBlueprint;
    engine::Template<BonusWallDefault> bonusWallDefaultBlueprint;
    engine::Template<BonusWallAlternative> bonusWallAlternativeBlueprint;
    engine::Gradient finishGradient;
    /// Metres either side of the stage's centre line that the ball keeps to from its entry, so that a ball that rode
    /// along the edge of a wider road meets the walls. 0 keeps the road's bound.
    float ballBound = 0;

    /// Flying coins from a wall passed: (world position, count). Unset, the coins are only counted.
    std::function<void(engine::Vec3, int)> spawnCoins;
    /// Opens the bonus-finished offer for (level score, multiplier) and gives the event its popup raises on
    /// closing, or null when no popup opens.
    std::function<engine::Event<>*(int, int)> offerBonusFinished;

    /// Set from the remote switch at start.
    bool isDefaultBonus = true;

    void Construct(const engine::SplinePositioner& positioner);
    bool BallPowerCheck() const;
    int PlayerLevelNumber() const { return _playerLevelNumber; }
    int DecreasePerWallAmount() const { return _decreasePerWallAmount; }
    int MaxWallCount() const { return _layout.Settings().maxWallCount; }
    /// Walls that the ball has met in this stage, the one that stopped it included.
    int PassedWallCount() const { return _passedWallCount; }
    const engine::Gradient& FinishGradient() const { return finishGradient; }
    const BonusLayout& Layout() const { return _layout; }
    const std::vector<engine::Ref<BonusWallBase>>& Walls() const { return _bonusWallList; }
    bool IsEntered() const { return _isComputerChange; }

    void ChangeSplineToBonusSpline(double percent);
    void FireOnWallInteraction(BonusWallBase& wall, bool isPlayerSuccess);
    void FireOnBonusEndInteraction(BonusEnd& end);
    void SetUpgradeValues();

    /// Raised every frame; every wall listens.
    engine::Event<> OnUpdateAction;

private:
    void OnStart() override;
    void OnUpdate() override { OnUpdateAction.Raise(); }
    void OnDisable() override;

    void SyncWalls();
    void CreateWall(const BonusLayout::Wall& planned, int order);
    void NarrowBall(PlayerManager& ball) const;
    void SetHighScoreObject();
    void SetBonusEndObjects();
    void SetDecreaseValue();
    void ActivateAllWalls();
    void JobDoneAll();
    void PayWall();
    void DefaultWallReport(BonusWallBase& wall, bool isPlayerSuccess);
    void AlternativeWallReport(BonusWallBase& wall, bool isPlayerSuccess);
    /// The ball failed at that wall: the stage stops and the level ends soon.
    void StopAtWall(BonusWallBase& wall);
    /// `depth` is metres of the wall along the road, taken before its cubes went back to the pool.
    void StandBefore(PlayerManager& ball, const BonusWallBase& wall, float depth) const;
    void EndPowerPhase();
    /// Stores a new best run of the variant; false when it is none.
    bool TakeRecord();
    float BallDistance() const;
    void ScheduleBonusEnd(double seconds);
    void CallOffer();
    /// Hands the win to the level root.
    void RunBonusEnd();

    BonusLayout _layout{BonusSettings{}};
    std::vector<engine::Ref<BonusWallBase>> _bonusWallList;
    engine::Ref<BonusRoad> _bonusEndRoadHolder;
    bool _isComputerChange = false;
    bool _isStopped = false;  ///< At a wall or at the end: no further report counts.
    bool _isEndScheduled = false;
    bool _isEndPlaced = false;
    int _successBonusNumber = 0;
    int _playerLevelNumber = 0;
    int _decreasePerWallAmount = 1;
    int _finishPowerValue = 0;
    int _passedWallCount = 0;
    bool _isBallPowerEnd = false;
    engine::Ref<engine::SplineFollower> _ballFollower;
};

/// Where the level designer put the bonus stage: it builds the stage under itself and places it on the road.
class BonusHolder : public engine::Component {
public:
    engine::Template<BonusManager> bonusManagerBlueprint;
    engine::Ref<engine::SplinePositioner> constructPositioner;

private:
    void OnStart() override;
};

}  // namespace gameplay
