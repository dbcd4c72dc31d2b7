#pragma once

#include "engine/spline/spline_follower.h"
#include "gameplay/player/player_manager.h"

namespace gameplay {

/// The level object that creates the player ball when the level starts and carries it along the main road.
class PlayerHolder : public engine::Component {
public:
    engine::Template<PlayerManager> playerParentTemplate;
    engine::Ref<engine::SplineFollower> follower;

    /// The holder of the current level.
    static PlayerHolder* Instance();
    PlayerManager* GetPlayerManager() const { return _playerManager.Get(); }
    engine::SplineFollower* Follower() const { return follower.Get(); }

    /// Raised once the ball is created and set up.
    engine::Event<> OnPlayerCreated;

private:
    void OnCreate() override;
    void OnStart() override;

    engine::Ref<PlayerManager> _playerManager;
};

}  // namespace gameplay
