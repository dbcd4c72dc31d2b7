#pragma once

#include "gameplay/detector/player_detector.h"

namespace gameplay {

/// Switches the ball into rail mode (an enter zone) or back onto its spline (an exit zone) as it passes.
class RailwayZone : public engine::Component {
public:
    bool isEnter = true;
    engine::Ref<PlayerDetector> playerDetector;

private:
    void OnCreate() override;
};

}  // namespace gameplay
