#pragma once

#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/spline/spline_positioner.h"
#include "gameplay/bonus/bonus_cube.h"
#include "gameplay/bonus/bonus_player_detection.h"

#include <vector>

namespace gameplay {

class BonusManager;

/// One numbered wall of the bonus row. When the ball reaches it during the stage it decides whether the ball passes,
/// plays its effects, changes the ball's number and speed and tells the stage through `onPlayerHit`.
class BonusWallBase : public engine::Component {
public:
    // Template.
    engine::Ref<engine::Collider> myCollider;
    std::vector<engine::Ref<engine::ParticleSystem>> successParticleList;
    std::vector<engine::Ref<engine::ParticleSystem>> highScoreParticleList;
    bool hasAdditionalGravity = true;
    float additionalGravityForce = 0.4f;  ///< Metres per second, each frame.
    engine::Ref<engine::SplinePositioner> splinePositioner;
    engine::Ref<BonusPlayerDetection> playerDetector;

    BonusManager* Manager = nullptr;
    int WallNumber = 0;
    int WallOrder = 0;  ///< Index in the stage's row.
    int MaxWallNumber = 0;
    bool IsWallActive = false;
    bool IsBonusWall = false;  ///< A power wall: the ball breaks it for free.

    int WallNumberVariable() const { return WallNumber; }
    const std::vector<engine::Ref<BonusCubeBase>>& Cubes() const { return _bonusCubeList; }
    /// Metres from its face to its back along the road, by the deepest of what stands in it now.
    virtual float Depth() const;

    virtual void Initialize(BonusManager& manager, engine::Spline& path, float distance, int wallNumber,
                            engine::Color color, int wallOrder, bool isBonus, bool isFirst);
    virtual void SetDistance(float distance);
    virtual void ActivateWall();
    virtual void JobDone();
    void PlayHighScoreParticle();
    void RemoveCubeOnList(BonusCubeBase& cube);

    /// With the wall and whether the ball passed.
    engine::Event<BonusWallBase&, bool> onPlayerHit;

protected:
    void OnDisable() override;
    virtual void SetRemoteVariables() {}
    virtual void SubscribePlayerDetector();
    void SetSplineAndPosition(engine::Spline& path, float distance);
    virtual void SetPlaceHolderObject(engine::Color /*color*/) {}
    void RemoveQueuedCubes();
    virtual void SuccessfulMigration();
    virtual void FailedMigration();
    virtual bool CheckSuccessMigration() const { return true; }
    void AddAdditionalGravity();
    void FireOnUpdate();
    virtual void FireOnPlayerDetect(bool atPlayerFront);
    virtual void FireOnPlayerEnter(bool atPlayerFront);
    static bool InBonus();

    /// A cube that is gone by other means is skipped.
    std::vector<engine::Ref<BonusCubeBase>> _bonusCubeList;
    std::vector<BonusCubeBase*> _removedCubeList;
    engine::Connection _contact;
};

}  // namespace gameplay
