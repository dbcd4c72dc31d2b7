#pragma once

#include "engine/core/task.h"
#include "gameplay/detector/player_detector.h"

namespace gameplay {

/// A pad that speeds the ball up once, for a while: by half when no other boost runs, by a twentieth on top of one.
/// The last boost to end brings the ball back to its run speed.
class SpeedBoostController : public engine::Component {
public:
    static constexpr float FirstBoostFactor = 1.5f;
    static constexpr float StackedBoostFactor = 1.05f;

    float duration = 2.0f;  ///< Real seconds: pausing does not stretch a boost.
    engine::Ref<PlayerDetector> playerDetector;

    /// Boosts running now, over every pad and level.
    static int BoosterCount();

private:
    void OnCreate() override;
    void OnContact(PlayerManager& ball, bool atPlayerFront);

    engine::Connection _contact;
};

}  // namespace gameplay
