#pragma once

#include "engine/render/particle_system.h"
#include "gameplay/detector/player_detector.h"

#include <vector>

namespace gameplay {

/// The level-up pickup: on contact it adds its amount to the ball's number and disappears.
class CollectableController : public engine::Component {
public:
    static constexpr int SmallestAmount = 1;
    static constexpr int LargestAmount = 10;

    bool forSideRoad = false;
    int amount = 1;
    engine::Ref<PlayerDetector> playerDetector;
    std::vector<engine::Ref<engine::ParticleSystem>> particleList;

    /// Its positioner's percent, 0 without one.
    double Percent() const;
    bool ForSideRoad() const { return forSideRoad; }
    int Amount() const { return amount; }
    void Construct(int collectableAmount) { amount = collectableAmount; }
    void IncreaseAmount(int count) { amount = engine::SaturatingAdd(amount, count); }
    void Collect(PlayerManager& playerManager, bool atPlayerFront);
    void PlayParticles();

private:
    void OnCreate() override;
    void OnStart() override;

    mutable engine::SplinePositioner* _localPositioner = nullptr;
    bool _isCollected = false;
};

}  // namespace gameplay
